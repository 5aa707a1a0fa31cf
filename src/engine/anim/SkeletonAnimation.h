#pragma once
// The skeletal-animation stand-in: plays named animations of its SkeletonData on tracks
// and draws the character's picture moved by the motion of track 0's animation (the
// transform itself is left alone, so tweens and physics still move the object).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TrackEntry.h"
#include "engine/render/Renderer2D.h"

namespace eng {

class Sprite;

class SkeletonAnimation : public Renderer2D {
  ENG_COMPONENT(SkeletonAnimation)

 public:
  std::string skeletonDataAsset;  // address, read when the component wakes
  std::string startingAnimation;  // played on enable when set
  bool startingLoop = true;
  float timeScale = 1;
  Color color = Color::white();
  // The picture; when none is set the data's sprite is loaded, else a soft disc is drawn.
  std::shared_ptr<Sprite> sprite;
  // Raised for every track entry's completion (after the entry's own callback).
  std::function<void(TrackEntry&)> onComplete;

  SkeletonAnimation() = default;
  SkeletonAnimation(const SkeletonAnimation& o);

  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* skeletonData() const { return m_data.get(); }
  // Replaces what plays on the track; null (with a warning) for an unknown name.
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  // Queues after what plays on the track (or plays at once on an empty track).
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();
  void Advance(float dt);

  // The picture's offset, scale factor and turn from track 0 at this moment.
  struct Pose {
    Vector2 offset;
    float scale = 1;
    float rotation = 0;
  };
  Pose CurrentPose() const;

  void Draw(RenderContext& ctx) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  bool WantsFrameCallbacks() const override { return true; }

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };
  std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop);
  void EndEntry(const std::shared_ptr<TrackEntry>& e);

  bool EnsureData();  // loads skeletonDataAsset when it changed; true if it did

  std::shared_ptr<const SkeletonData> m_data;
  std::string m_loadedAddress;
  std::shared_ptr<Sprite> m_disc;
  std::map<int, Track> m_tracks;
  int m_generation = 0;  // bumped whenever tracks are replaced, to stop a stale pass
};

}  // namespace eng
