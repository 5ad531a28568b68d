#include "support/screen_search.h"

#include <algorithm>
#include <cmath>

#include "support/frame_reference.h"
#include "support/picture_file.h"

namespace wedding {

namespace {

using Sample = PictureSample;

// Up to `most` opaque pixels of the template, spread evenly: enough to tell places apart,
// few enough to try every place.
std::vector<Sample> opaqueSamples(const eng::Image& t, size_t most) {
  std::vector<Sample> all;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      if (eng::Color4B c = t.at(x, y); c.a >= 250) all.push_back({x, y, c});
  if (all.size() <= most) return all;
  std::vector<Sample> some;
  const double stride = static_cast<double>(all.size()) / most;
  for (size_t i = 0; i < most; ++i) some.push_back(all[static_cast<size_t>(i * stride)]);
  return some;
}

// The mean channel difference of the samples with the template's corner at (left, top), which
// keeps it inside the frame. Gives up once the mean is sure to exceed `bound` (and returns more
// than `bound` then): most places are far off, and the searches only keep the best.
double scoreAt(const eng::Image& frame, const std::vector<Sample>& samples, int left, int top,
               double bound = 1e9) {
  if (samples.empty()) return 1e9;
  const double scale = 3.0 * static_cast<double>(samples.size());
  const long most = static_cast<long>(std::floor(std::min(bound, 1e9) * scale));
  const uint8_t* corner = frame.pixels.data() + (static_cast<size_t>(top) * frame.width + left) * 4;
  long sum = 0;
  for (const Sample& s : samples) {
    const uint8_t* f = corner + (static_cast<size_t>(s.y) * frame.width + s.x) * 4;
    sum += std::abs(f[0] - s.colour.r) + std::abs(f[1] - s.colour.g) + std::abs(f[2] - s.colour.b);
    if (sum > most) break;
  }
  return static_cast<double>(sum) / scale;
}

struct Place {
  int left = 0, top = 0;
  double score = 1e9;
};

// The best top-left corner for the template within [x0, x1] x [y0, y1], every `step` pixels (the
// first of equals, row by row). `guess`, a corner inside, is scored first: no place scoring
// worse than it can win, so those are given up early.
Place bestPlace(const eng::Image& frame, const std::vector<Sample>& samples, int x0, int y0, int x1,
                int y1, int step, Place guess) {
  const double guessScore = scoreAt(frame, samples, guess.left, guess.top);
  Place best;
  for (int top = y0; top <= y1; top += step)
    for (int left = x0; left <= x1; left += step)
      if (double s = scoreAt(frame, samples, left, top, std::min(best.score, guessScore));
          s < best.score)
        best = {left, top, s};
  return best;
}

// The `most` best corners every `step` pixels, each more than a step from the others: a thin
// outline scores badly a step off, so the true place may be beaten at the coarse pass by a
// smudge that is nothing like it up close.
std::vector<Place> bestPlaces(const eng::Image& frame, const std::vector<Sample>& samples, int x0,
                              int y0, int x1, int y1, int step, size_t most) {
  std::vector<Place> kept;
  for (int top = y0; top <= y1; top += step) {
    for (int left = x0; left <= x1; left += step) {
      const double s =
          scoreAt(frame, samples, left, top, kept.size() == most ? kept.back().score : 1e9);
      if (kept.size() == most && s >= kept.back().score) continue;
      auto near = std::find_if(kept.begin(), kept.end(), [&](const Place& p) {
        return std::abs(p.left - left) <= step && std::abs(p.top - top) <= step;
      });
      if (near != kept.end()) {
        if (s < near->score) *near = {left, top, s};
      } else if (kept.size() < most) {
        kept.push_back({left, top, s});
      } else {
        kept.back() = {left, top, s};
      }
      std::sort(kept.begin(), kept.end(),
                [](const Place& a, const Place& b) { return a.score < b.score; });
    }
  }
  return kept;
}

PixelBox clampedArea(const eng::Image& frame, PixelBox area) {
  if (area.empty()) return {0, 0, frame.width, frame.height};
  const int x0 = std::clamp(area.x, 0, frame.width), y0 = std::clamp(area.y, 0, frame.height);
  const int x1 = std::clamp(area.x + area.width, 0, frame.width);
  const int y1 = std::clamp(area.y + area.height, 0, frame.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

float PixelsPerUnit(int windowWidth, int windowHeight) {
  return std::min(windowWidth / 640.0f, windowHeight / 1136.0f);
}

eng::Image BuiltPicture(const std::string& folder, const std::string& name) {
  return ReadBuiltPicture(folder, name);
}

eng::Image Resized(const eng::Image& picture, int width, int height) {
  eng::Image out;
  if (picture.empty() || width <= 0 || height <= 0) return out;
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const float sy = std::max(0.0f, (y + 0.5f) * picture.height / height - 0.5f);
    const int y0 = std::min(static_cast<int>(sy), picture.height - 1);
    const int y1 = std::min(y0 + 1, picture.height - 1);
    const float fy = sy - y0;
    for (int x = 0; x < width; ++x) {
      const float sx = std::max(0.0f, (x + 0.5f) * picture.width / width - 0.5f);
      const int x0 = std::min(static_cast<int>(sx), picture.width - 1);
      const int x1 = std::min(x0 + 1, picture.width - 1);
      const float fx = sx - x0;
      for (int c = 0; c < 4; ++c) {
        auto at = [&](int px, int py) {
          return static_cast<float>(
              picture.pixels[(static_cast<size_t>(py) * picture.width + px) * 4 + c]);
        };
        const float top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
        const float bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
        out.pixels[(static_cast<size_t>(y) * width + x) * 4 + c] =
            static_cast<uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
      }
    }
  }
  return out;
}

PreparedPicture PreparePicture(const eng::Image& picture, float pixelsPerUnit, float scaleOnScreen,
                               float contentScale, size_t fineSamples, size_t coarseSamples) {
  PreparedPicture prepared;
  const float factor = pixelsPerUnit * scaleOnScreen / contentScale;
  const int tw = std::max(1, static_cast<int>(std::lround(picture.width * factor)));
  const int th = std::max(1, static_cast<int>(std::lround(picture.height * factor)));
  const eng::Image shown = Resized(picture, tw, th);
  if (shown.empty()) return prepared;
  prepared.width = tw;
  prepared.height = th;
  prepared.coarse = opaqueSamples(shown, coarseSamples);
  prepared.fine = opaqueSamples(shown, fineSamples);
  return prepared;
}

PictureMatch FindPicture(const eng::Image& frame, const eng::Image& picture, float pixelsPerUnit,
                         PixelBox area, double maxScore, float scaleOnScreen, float contentScale) {
  return FindPrepared(frame, PreparePicture(picture, pixelsPerUnit, scaleOnScreen, contentScale),
                      area, maxScore);
}

PictureMatch FindPrepared(const eng::Image& frame, const PreparedPicture& picture, PixelBox area,
                          double maxScore, int coarseStep) {
  PictureMatch match;
  const int tw = picture.width, th = picture.height;
  const PixelBox a = clampedArea(frame, area);
  if (picture.empty() || tw > a.width || th > a.height) return match;
  // Coarse: every `step` pixels with a few samples; then every pixel around the best places.
  const int step = coarseStep > 0 ? coarseStep : std::max(1, std::min(tw, th) / 12);
  const int right = a.x + a.width - tw, bottom = a.y + a.height - th;
  Place fine;
  for (const Place& coarse : bestPlaces(frame, picture.coarse, a.x, a.y, right, bottom, step, 4)) {
    const Place p = bestPlace(frame, picture.fine, std::max(a.x, coarse.left - step),
                              std::max(a.y, coarse.top - step), std::min(right, coarse.left + step),
                              std::min(bottom, coarse.top + step), 1, coarse);
    if (p.score < fine.score) fine = p;
  }
  match.score = fine.score;
  match.found = fine.score <= maxScore;
  match.box = {fine.left, fine.top, tw, th};
  match.centre = {fine.left + tw / 2.0f, fine.top + th / 2.0f};
  return match;
}

std::vector<eng::Vec2> PixelsWhere(const eng::Image& frame, PixelBox area, int step,
                                   const std::function<bool(eng::Color4B)>& shows) {
  const PixelBox a = clampedArea(frame, area);
  std::vector<eng::Vec2> points;
  for (int y = a.y; y < a.y + a.height; y += std::max(1, step))
    for (int x = a.x; x < a.x + a.width; x += std::max(1, step))
      if (shows(frame.at(x, y))) points.push_back({static_cast<float>(x), static_cast<float>(y)});
  return points;
}

std::vector<eng::Vec2> PixelsChanged(const eng::Image& before, const eng::Image& after,
                                     PixelBox area, int step, int channel) {
  if (before.width != after.width || before.height != after.height) return {};
  const PixelBox a = clampedArea(after, area);
  std::vector<eng::Vec2> points;
  for (int y = a.y; y < a.y + a.height; y += std::max(1, step)) {
    for (int x = a.x; x < a.x + a.width; x += std::max(1, step)) {
      const eng::Color4B p = before.at(x, y), q = after.at(x, y);
      if (std::abs(p.r - q.r) > channel || std::abs(p.g - q.g) > channel ||
          std::abs(p.b - q.b) > channel)
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
  }
  return points;
}

}  // namespace wedding
