/*
 * Plays named animations on numbered tracks and draws one sprite moved by a simple procedural
 * pose. Each track has a current entry and a queue; Advance moves the entries' clocks, fires their
 * event and complete callbacks and promotes queued entries when due. Callbacks may change the
 * tracks at any of these points, so SetAnimation, ClearTrack and promotion raise m_generation, and
 * Advance abandons its pass when the number changes unexpectedly. Only track 0 shapes the pose
 * that Draw uses.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

namespace {
constexpr float kTimeSlack = 1e-5f;
const std::string kNoName;

// Shared while some component holds it, so its pixels never outlive the renderer.
std::shared_ptr<Sprite> Disc() {
  static std::weak_ptr<Sprite> cache;
  if (auto s = cache.lock()) return s;
  auto s = Sprite::FromTexture(Texture::Circle(128), "disc");
  s->pixelsPerUnit = 160;
  cache = s;
  return s;
}
}  // namespace

const std::string& TrackEntry::animationName() const { return animation ? animation->name : kNoName; }

// Copies the settings and the loaded data, but not tracks or callbacks; the copy starts its own
// animation when enabled.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Renderer2D(o),
      skeletonDataAsset(o.skeletonDataAsset),
      startingAnimation(o.startingAnimation),
      startingLoop(o.startingLoop),
      timeScale(o.timeScale),
      color(o.color),
      sprite(o.sprite),
      m_data(o.m_data),
      m_loadedAddress(o.m_loadedAddress) {}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  m_data = std::move(data);
  // Current and queued entries refer to animations of the previous data, so they end with it.
  ClearTracks();
}

bool SkeletonAnimation::EnsureData() {
  if (skeletonDataAsset.empty() || skeletonDataAsset == m_loadedAddress) return false;
  // Recorded before loading, so a failed address isn't tried again on each Update. The function
  // then still returns true, which is why callers test m_data as well.
  m_loadedAddress = skeletonDataAsset;
  m_data = SkeletonData::Load(skeletonDataAsset);
  if (!sprite && m_data && !m_data->sprite.empty()) {
    if (auto path = AssetPaths::Resolve(m_data->sprite, {".png"})) {
      if (auto tex = Texture::Load(*path)) {
        sprite = Sprite::FromTexture(tex, m_data->sprite);
        sprite->pixelsPerUnit = m_data->pixelsPerUnit;
      }
    }
  }
  return true;
}

void SkeletonAnimation::Awake() { EnsureData(); }

void SkeletonAnimation::OnEnable() {
  EnsureData();
  if (!startingAnimation.empty() && m_data) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::Update() {
  // The address may be set after the component woke (added to an active object by code).
  if (EnsureData() && !startingAnimation.empty() && m_data) SetAnimation(0, startingAnimation, startingLoop);
  Advance(Time::deltaTime());
}

std::shared_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, const std::string& name, bool loop) {
  const SkeletonAnimationData* anim = m_data ? m_data->Find(name) : nullptr;
  if (!anim) {
    Log::WarningF("SkeletonAnimation on \"{0}\": no animation \"{1}\"", gameObject().name(), name);
    return nullptr;
  }
  auto e = std::make_shared<TrackEntry>();
  e->animation = anim;
  e->trackIndex = track;
  e->loop = loop;
  return e;
}

void SkeletonAnimation::EndEntry(const std::shared_ptr<TrackEntry>& e) {
  if (!e || e->ended) return;
  // Set before the callback, so a callback that clears or replaces the track can't make this entry
  // end twice.
  e->ended = true;
  if (e->end) Guarded("track entry end", [&] { e->end(*e); });
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  // Looked up first: an unknown name leaves the track and its queue as they were.
  auto e = MakeEntry(track, name, loop);
  if (!e) return nullptr;
  ++m_generation;
  Track& t = m_tracks[track];
  auto old = t.current;
  auto queued = std::move(t.queue);
  t.queue.clear();
  t.current = e;
  // The new entry is already in place when the end callbacks run, so they see the new state and
  // may change it again. Queued entries get their end callback too, though they never played.
  EndEntry(old);
  for (auto& q : queued) EndEntry(q);
  return e;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop,
                                                            float delay) {
  Track& t = m_tracks[track];
  // With nothing playing there is no end to wait for, so the animation starts at once and delay is
  // not used.
  if (!t.current || t.current->ended) return SetAnimation(track, name, loop);
  auto e = MakeEntry(track, name, loop);
  if (!e) return nullptr;
  e->delay = std::max(0.0f, delay);
  t.queue.push_back(e);
  return e;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
  auto it = m_tracks.find(track);
  return it == m_tracks.end() ? nullptr : it->second.current;
}

void SkeletonAnimation::ClearTrack(int track) {
  auto it = m_tracks.find(track);
  if (it == m_tracks.end()) return;
  ++m_generation;
  // The track is taken out of the map before any callback runs, so a callback can start a new one
  // under the same number.
  Track t = std::move(it->second);
  m_tracks.erase(it);
  EndEntry(t.current);
  for (auto& q : t.queue) EndEntry(q);
}

void SkeletonAnimation::ClearTracks() {
  // The ids are copied because end callbacks may add or remove tracks, which would upset a walk
  // over the map itself.
  std::vector<int> ids;
  for (auto& [id, t] : m_tracks) ids.push_back(id);
  for (int id : ids) ClearTrack(id);
}

void SkeletonAnimation::Advance(float dt) {
  std::vector<int> ids;
  for (auto& [id, t] : m_tracks) ids.push_back(id);
  int generation = m_generation;
  // Reads generation by reference, so the promotion below can accept its own change by updating
  // that variable. fire and completed return only from themselves, so each call is followed by a
  // fresh check.
  auto stale = [&] { return m_generation != generation || !isActiveAndEnabled(); };
  for (int id : ids) {
    auto it = m_tracks.find(id);
    if (it == m_tracks.end()) continue;
    // The shared pointer keeps the entry alive while its own callbacks replace it.
    std::shared_ptr<TrackEntry> e = it->second.current;
    if (!e || e->ended) continue;
    const SkeletonAnimationData& anim = *e->animation;
    float d = anim.duration;
    float step = dt * timeScale * e->timeScale;
    float prev = e->trackTime;
    e->trackTime += step;
    auto fire = [&](float from, float to) {
      for (const SkeletonEvent& ev : anim.events) {
        bool crossed = (from < 0 ? ev.time >= -kTimeSlack : ev.time > from + kTimeSlack) && ev.time <= to + kTimeSlack;
        if (crossed && e->event) Guarded("track entry event", [&] { e->event(*e, ev.name); });
        if (stale()) return;
      }
    };
    auto completed = [&] {
      if (e->complete) Guarded("track entry complete", [&] { e->complete(*e); });
      if (!stale() && onComplete) Guarded("skeleton complete", [&] { onComplete(*e); });
    };
    if (e->loop) {
      // Position within the cycle: duration 0.5 and a previous time of 1.2 give 1.2 - 2 * 0.5 =
      // 0.2. The slack counts a time just short of a boundary as the next cycle, so that
      // completion isn't reported twice.
      float local = prev - std::floor((prev + kTimeSlack) / d) * d;
      float from = prev <= 0 ? -1.0f : local;
      float remaining = step;
      // One turn per cycle finished in this step. With duration 1, local 0.9 and step 0.3, it
      // fires (0.9, 1], completes, and leaves 0.2 for the new cycle, whose time-0 events are
      // included below.
      while (local + remaining + kTimeSlack >= d) {
        fire(from, d);
        if (stale()) return;
        completed();
        if (stale()) return;
        remaining -= d - local;
        local = 0;
        from = -1;
        if (remaining < 0) remaining = 0;
      }
      fire(from, local + remaining);
      if (stale()) return;
    } else {
      float from = prev <= 0 ? -1.0f : prev;
      if (from < d + kTimeSlack) {
        fire(from, std::min(e->trackTime, d));
        if (stale()) return;
        // True only on the step that crosses the end: with duration 1, going from 0.9 to 1.1
        // completes, and the next step from 1.1 doesn't. trackTime keeps growing past the end
        // because a queued delay is measured on it.
        if (prev + kTimeSlack < d && e->trackTime + kTimeSlack >= d) {
          completed();
          if (stale()) return;
        }
      }
    }
    // A queued entry follows once the current one has completed and its delay passed.
    Track& t = m_tracks[id];
    if (!t.queue.empty() && t.current == e) {
      float due = (e->loop ? std::ceil((e->trackTime - kTimeSlack) / d) * d : d) + t.queue.front()->delay;
      if (e->trackTime + kTimeSlack >= due) {
        auto next = t.queue.front();
        t.queue.erase(t.queue.begin());
        // The overshoot carries over: a one-shot of duration 1 with a queued delay of 0.5 is due
        // at 1.5, so at 1.6 the next entry starts at 0.1.
        next->trackTime = e->trackTime - due;
        t.current = next;
        ++m_generation;
        // Accepts this switch as expected; a further change made by the end callback still stops
        // the pass.
        generation = m_generation;
        EndEntry(e);
        if (stale()) return;
      }
    }
  }
}

SkeletonAnimation::Pose SkeletonAnimation::CurrentPose() const {
  Pose pose;
  auto e = GetCurrent(0);
  if (!e || !e->animation) return pose;
  const SkeletonAnimationData& a = *e->animation;
  float d = a.duration;
  // Progress through the cycle from 0 to 1; a one-shot stays at 1 after its end, where the sine is
  // back at about zero.
  float p = e->loop ? std::fmod(e->trackTime, d) / d : std::min(e->trackTime, d) / d;
  float wave = std::sin(2 * kPi * p);
  switch (a.motion) {
    case SkeletonMotion::None: break;
    case SkeletonMotion::Pulse: pose.scale = 1 + a.amplitude * wave; break;
    case SkeletonMotion::Wobble: pose.rotation = a.amplitude * wave; break;
    case SkeletonMotion::Fly:
      pose.offset.y = a.amplitude * wave;
      // The cosine runs a quarter cycle ahead of the height, so the tilt is greatest while the
      // object passes its middle height and zero at the top and bottom.
      pose.rotation = a.amplitude * 20 * std::cos(2 * kPi * p);
      break;
    case SkeletonMotion::Bounce:
      // The absolute half sine makes one hop per cycle, peaking at p = 0.5. Scale goes from 0.95
      // on the ground to 1.05 at the top.
      pose.offset.y = a.amplitude * std::fabs(std::sin(kPi * p));
      pose.scale = 1 - 0.05f * std::cos(2 * kPi * p);
      break;
  }
  return pose;
}

void SkeletonAnimation::Draw(RenderContext& ctx) {
  if (!sprite && !m_disc) m_disc = Disc();
  const std::shared_ptr<Sprite>& s = sprite ? sprite : m_disc;
  if (!s->texture) return;
  Pose pose = CurrentPose();
  Vector2 size = s->worldSize();
  // Places the pivot at the origin: size 2 by 2 with pivot (0.5, 0) spans x from -1 to 1 and y
  // from 0 to 2.
  float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y, x1 = x0 + size.x, y1 = y0 + size.y;
  // The pose applies first, in the object's own space, so it scales and turns about the pivot
  // before the object's transform and the camera's.
  Matrix2D m = ctx.worldToScreen * transform().LocalToWorld() *
               Matrix2D::TRS(pose.offset, pose.rotation, {pose.scale, pose.scale});
  Vector2 corners[4] = {m.MultiplyPoint({x0, y0}), m.MultiplyPoint({x1, y0}), m.MultiplyPoint({x1, y1}),
                        m.MultiplyPoint({x0, y1})};
  ctx.renderer.DrawQuad(s->texture.get(), s->rect, corners, color);
}

}  // namespace eng
