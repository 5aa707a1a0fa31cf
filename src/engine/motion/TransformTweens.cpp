/*
 * Builds tweens that move, turn, scale, punch or recolour one object by wrapping a property in a
 * getter and a setter. Plain value tweens go through Make and Tweens::To, which binds and
 * registers them; Rotate, Punch and Path create their own tweener and so must do both themselves.
 * The lambdas hold a raw pointer to the object, and the bound handle is what lets Tween::Advance
 * stop before calling them once the object is gone. Nothing is applied here: a registered tween
 * first runs in a later tween phase, so callers can still chain settings on it.
 */
#include "engine/motion/TransformTweens.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/motion/PunchTweener.h"
#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {

template <class T, class G, class S>
TweenPtr Make(Object& target, G getter, S setter, T end, float duration) {
  return Tweens::To<T>(Handle<Object>(&target), std::function<T()>(getter), std::function<void(const T&)>(setter), end,
                       duration);
}

// Brings an angle difference into -180..180. fmod keeps the sign and leaves less than one turn, so
// a single correction is enough: 350 becomes -10, -270 becomes 90, and 540 becomes 180, which
// stays as it is.
float WrapDelta(float d) {
  d = std::fmod(d, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// FastBeyond360 matches neither branch below, so its end angles are used exactly as given.
TweenPtr Rotate(Transform& t, Vector3 end, float duration, RotateMode mode, bool local) {
  Transform* p = &t;
  auto get = [p, local] { return local ? p->localEulerAngles() : p->eulerAngles(); };
  auto set = [p, local](const Vector3& v) { local ? p->SetLocalEulerAngles(v) : p->SetEulerAngles(v); };
  auto tw = Tweener<Vector3>::Make(get, set, end, duration);
  tw->SetTarget(Handle<Object>(&t));
  // The end is added to the angles read at start, with no wrapping, so 720 makes two whole turns.
  if (mode == RotateMode::LocalAxisAdd) {
    tw->SetRelative(true);
  } else if (mode == RotateMode::Fast) {
    // Runs in Startup, when both ends are known and From has already swapped them. From 350 to 10
    // the difference -340 wraps to 20, so the end becomes 370 and the value climbs 20 degrees
    // instead of falling 340. A relative end is wrapped too: an offset of 270 turns by -90.
    tw->SetCapture([](Vector3& s, Vector3& e) {
      e = {s.x + WrapDelta(e.x - s.x), s.y + WrapDelta(e.y - s.y), s.z + WrapDelta(e.z - s.z)};
    });
  }
  Tweens::Register(tw);
  return tw;
}

TweenPtr Punch(Transform& t, std::function<Vector3()> get, std::function<void(const Vector3&)> set, Vector3 punch,
               float duration, int vibrato, float elasticity) {
  auto tw = PunchTweener::Make(std::move(get), std::move(set), punch, duration, vibrato, elasticity);
  tw->SetTarget(Handle<Object>(&t));
  Tweens::Register(tw);
  return tw;
}

TweenPtr Path(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution, bool local) {
  Transform* p = &t;
  auto get = [p, local] { return local ? p->localPosition() : p->position(); };
  auto set = [p, local](const Vector3& v) { local ? p->SetLocalPosition(v) : p->SetPosition(v); };
  auto tw = PathTweener::Make(get, set, std::move(waypoints), duration, type, resolution);
  tw->SetTarget(Handle<Object>(&t));
  Tweens::Register(tw);
  return tw;
}

}  // namespace

TweenPtr DOMove(Transform& t, Vector3 end, float duration) {
  Transform* p = &t;
  return Make<Vector3>(
      t, [p] { return p->position(); }, [p](const Vector3& v) { p->SetPosition(v); }, end, duration);
}
TweenPtr DOMoveX(Transform& t, float end, float duration) {
  Transform* p = &t;
  return Make<float>(
      t, [p] { return p->position().x; },
      [p](const float& x) {
        // Rereads the position at every step and replaces x alone, so a DOMoveY running beside
        // this tween, or other code moving the object, keeps its y and z.
        Vector3 v = p->position();
        v.x = x;
        p->SetPosition(v);
      },
      end, duration);
}
TweenPtr DOMoveY(Transform& t, float end, float duration) {
  Transform* p = &t;
  return Make<float>(
      t, [p] { return p->position().y; },
      [p](const float& y) {
        Vector3 v = p->position();
        v.y = y;
        p->SetPosition(v);
      },
      end, duration);
}
TweenPtr DOLocalMove(Transform& t, Vector3 end, float duration) {
  Transform* p = &t;
  return Make<Vector3>(
      t, [p] { return p->localPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); }, end, duration);
}
TweenPtr DOLocalMoveX(Transform& t, float end, float duration) {
  Transform* p = &t;
  return Make<float>(
      t, [p] { return p->localPosition().x; },
      [p](const float& x) {
        // Works on the local position read at this moment, so the other two axes keep what was
        // last written to them.
        Vector3 v = p->localPosition();
        v.x = x;
        p->SetLocalPosition(v);
      },
      end, duration);
}
TweenPtr DOLocalMoveY(Transform& t, float end, float duration) {
  Transform* p = &t;
  return Make<float>(
      t, [p] { return p->localPosition().y; },
      [p](const float& y) {
        Vector3 v = p->localPosition();
        v.y = y;
        p->SetLocalPosition(v);
      },
      end, duration);
}
TweenPtr DOScale(Transform& t, Vector3 end, float duration) {
  Transform* p = &t;
  return Make<Vector3>(
      t, [p] { return p->localScale(); }, [p](const Vector3& v) { p->SetLocalScale(v); }, end, duration);
}
// Scales uniformly: an end of 0.5 becomes {0.5, 0.5, 0.5}, replacing any different proportions
// between the axes.
TweenPtr DOScale(Transform& t, float end, float duration) { return DOScale(t, Vector3{end, end, end}, duration); }

TweenPtr DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
  return Rotate(t, endEuler, duration, mode, false);
}
TweenPtr DOLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
  return Rotate(t, endEuler, duration, mode, true);
}

TweenPtr DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Punch(
      t, [p] { return p->localScale(); }, [p](const Vector3& v) { p->SetLocalScale(v); }, punch, duration, vibrato,
      elasticity);
}
// Punches in local space, so the swing follows the parent if that moves meanwhile.
TweenPtr DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Punch(
      t, [p] { return p->localPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); }, punch, duration,
      vibrato, elasticity);
}
TweenPtr DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Punch(
      t, [p] { return p->localEulerAngles(); }, [p](const Vector3& v) { p->SetLocalEulerAngles(v); }, punch, duration,
      vibrato, elasticity);
}

TweenPtr DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
  return Path(t, std::move(waypoints), duration, type, resolution, false);
}
TweenPtr DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
  return Path(t, std::move(waypoints), duration, type, resolution, true);
}

// Writes alpha alone, leaving red, green and blue to others. Beside a DOColor on the same sprite,
// which writes all four channels, the alpha of whichever is applied later in the frame remains.
TweenPtr DOFade(SpriteRenderer& s, float endAlpha, float duration) {
  SpriteRenderer* p = &s;
  return Make<float>(
      s, [p] { return p->color.a; }, [p](const float& a) { p->color.a = a; }, endAlpha, duration);
}
TweenPtr DOColor(SpriteRenderer& s, Color end, float duration) {
  SpriteRenderer* p = &s;
  return Make<Color>(
      s, [p] { return p->color; }, [p](const Color& c) { p->color = c; }, end, duration);
}

// The count is of top-level tweens, so a sequence holding several tweens of the target adds one.
int DOKill(Object& target, bool complete) { return Tweens::Kill(&target, complete); }
int DOComplete(Object& target) { return Tweens::Kill(&target, true); }

}  // namespace eng
