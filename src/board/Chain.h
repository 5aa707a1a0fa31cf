#pragma once
// A chain piece over a bubble cell, bound to a pooled scene object with a child "Body"
// that carries its look. Links hold the bubble under them; a lock opens along the
// directions of its type when the bubble under it pops or breaks.
#include "board/BubbleEvent.h"
#include "framework/core/Vector2Int.h"
#include "engine/core/GameObject.h"
#include "framework/pool/TfObject.h"

namespace Game {

class BubbleMap;

class Chain : public Framework::TfObject {
 public:
  virtual ~Chain() = default;

  int m_chainType = 0;
  bool m_isLock = false;
  Vector2Int m_point;
  eng::Handle<eng::Transform> m_Body;

  // Finds "Body" once bound (Init(transform) comes from TfObject).
  void OnInit() override;
  // Stores the type; the kinds turn the body to match it.
  virtual void SetChainType(int chainType) { m_chainType = chainType; }
  // Falls away with its bubble: empties its cell; the action returns it to the factory.
  virtual BubbleEventPtr OnDrop(BubbleMap& bubbleMap);
  // Opens: empties its cell; the action returns it and plays the chain effect.
  virtual BubbleEventPtr OnUnLock(BubbleMap& bubbleMap);

  int GetChainType() const { return m_chainType; }
  void SetIsLock(bool v) { m_isLock = v; }
  bool GetIsLock() const { return m_isLock; }
  void SetPoint(Vector2Int p) { m_point = p; }
  Vector2Int GetPoint() const { return m_point; }

  // The opening of the chain in a neighbour cell, or null (no chain, off the board).
  BubbleEventPtr OnUnLockChainLeft(BubbleMap& m);
  BubbleEventPtr OnUnLockChainRight(BubbleMap& m);
  BubbleEventPtr OnUnLockChainLeftUp(BubbleMap& m);
  BubbleEventPtr OnUnLockChainLeftDown(BubbleMap& m);
  BubbleEventPtr OnUnLockChainRightUp(BubbleMap& m);
  BubbleEventPtr OnUnLockChainRightDown(BubbleMap& m);

 protected:
  BubbleEventPtr UnlockAt(BubbleMap& m, int row, int col);
  void Release(BubbleMap& m);
  void PlayChainEffect(BubbleMap& m);
  // Turns the body: rotations about x and z in degrees; flip makes its y scale negative.
  void TurnBody(float aboutX, float aboutZ, int flip);  // flip: -1 flip, 1 unflip, 0 keep
};

}  // namespace Game
