// Reading a scrolling strip of look-alike items and swiping it until the wanted one shows.
#include <algorithm>
#include <cmath>

#include "tests/look/sighted_look_player.h"

namespace wedding {

const std::vector<PreparedPicture>& SightedLookTest::common(const Row& row) {
  std::string key;
  for (const Look& item : row.items) key += item.name + "/";
  key += "@" + std::to_string(row.items.front().scale);
  auto it = shared.find(key);
  if (it != shared.end()) return it->second;
  // For each size of picture in the row: the pixels where all its items of that size show the
  // same colour, the rest left transparent.
  std::vector<eng::Image> alike;
  for (const Look& item : row.items) {
    const eng::Image& one = picture(item);
    auto same = std::find_if(alike.begin(), alike.end(), [&](const eng::Image& a) {
      return a.width == one.width && a.height == one.height;
    });
    if (same == alike.end()) {
      alike.push_back(one);
      continue;
    }
    for (size_t i = 0; i + 3 < one.pixels.size(); i += 4) {
      int gap = 0;
      for (int c = 0; c < 4; ++c)
        gap = std::max(gap, std::abs(same->pixels[i + c] - one.pixels[i + c]));
      if (gap > 24) same->pixels[i + 3] = 0;
    }
  }
  std::vector<PreparedPicture> probes;
  for (const eng::Image& a : alike)
    probes.push_back(
        PreparePicture(a, std::min(unit(), kSharpness), row.items.front().scale, 2.0f, 200, 40));
  return shared.emplace(key, std::move(probes)).first->second;
}

void SightedLookTest::identify(const eng::Image& frame, const Row& row,
                               const PreparedPicture& probe, PixelBox box, Seen& best) {
  // A few pixels of play: the shared frame may sit a little apart from an item's own.
  const int play = std::max(2, std::max(box.width, box.height) / 40);
  const PixelBox around{box.x - play, box.y - play, box.width + 2 * play, box.height + 2 * play};
  for (size_t i = 0; i < row.items.size(); ++i) {
    const PreparedPicture& item = ready(row.items[i], std::min(unit(), kSharpness));
    if (item.width != probe.width || item.height != probe.height) continue;
    const PictureMatch there = FindPrepared(frame, item, around, 1e9);
    if (there.score < best.match.score) best = {i, there};
  }
}

std::vector<SightedLookTest::Seen> SightedLookTest::readRow(const eng::Image& frame,
                                                            const Row& row) {
  // The row is read at the design frame's sharpness at most, however sharp the window: enough to
  // tell the items apart, and what it costs stays the same at every shape.
  const std::vector<PreparedPicture>& probes = common(row);
  int size = 0, across = 0;  // in design units
  for (const PreparedPicture& probe : probes) {
    size = std::max(size, row.across ? probe.width : probe.height);
    across = std::max(across, row.across ? probe.height : probe.width);
  }
  PixelBox band = row.area.empty() ? PixelBox{0, 0, frame.width, frame.height} : row.area;
  if (row.line > 0) {  // only the band the row runs in, with room for items set higher
    const int reach = static_cast<int>((0.5f * across + 40) * unit());
    if (row.across) {
      band.y = std::max(band.y, static_cast<int>(row.line) - reach);
      band.height = std::min(2 * reach, row.area.y + row.area.height - band.y);
    } else {
      band.x = std::max(band.x, static_cast<int>(row.line) - reach);
      band.width = std::min(2 * reach, row.area.x + row.area.width - band.x);
    }
  }
  const View seen = viewOf(frame, band, kSharpness);
  const eng::Image& view = seen.image;
  const PixelBox inView{0, 0, view.width, view.height};
  std::vector<Seen> seenItems;
  const int length = row.across ? inView.width : inView.height;
  for (int start = 0; start < length; start += std::max(1, size)) {
    PixelBox stretch = inView;
    if (row.across) {
      stretch.x = inView.x + start;
      stretch.width = std::min(2 * size + 2, inView.width - start);
    } else {
      stretch.y = inView.y + start;
      stretch.height = std::min(2 * size + 2, inView.height - start);
    }
    // Each size's shared frame proposes a place; the closest item of that size there says
    // what stands in it.
    Seen best{0, {}};
    for (const PreparedPicture& probe : probes) {
      // A ring a few pixels off matches nothing: the coarse places are close together.
      const int step = std::max(2, std::min(probe.width, probe.height) / 24);
      const PictureMatch slot = FindPrepared(view, probe, stretch, row.slotScore, step);
      if (slot.found) identify(view, row, probe, slot.box, best);
    }
    const bool again = std::any_of(seenItems.begin(), seenItems.end(),
                                   [&](const Seen& s) { return s.index == best.index; });
    if (best.match.score > 14 || again) continue;
    // Back to window pixels.
    best.match = seen.toWindow(best.match);
    best.match.found = true;
    seenItems.push_back(best);
  }
  std::sort(seenItems.begin(), seenItems.end(),
            [](const Seen& a, const Seen& b) { return a.index < b.index; });
  return seenItems;
}

PictureMatch SightedLookTest::bringIntoView(const Row& row, size_t index, eng::Image& frame,
                                            const std::string& stuckAt) {
  for (int swipes = 0; swipes < 8; ++swipes) {
    const std::vector<Seen> shown = readRow(frame, row);
    size_t first = row.items.size(), last = 0;
    for (const Seen& item : shown) {
      if (item.index == index) return item.match;
      first = std::min(first, item.index);
      last = std::max(last, item.index);
    }
    if (first < index && index < last) {
      ADD_FAILURE() << row.items[index].name << " should stand between the items in view";
      break;
    }
    // The items in view tell which way, and about how far, the wanted one is.
    const bool later = shown.empty() || last < index;
    const float apart = later ? static_cast<float>(index) - (shown.empty() ? 0.0f : last)
                              : static_cast<float>(first) - index;
    // The finger stays on the strip: it starts and ends inside the strip's area.
    const PixelBox area = row.area.empty() ? PixelBox{0, 0, width(), height()} : row.area;
    const float extent = static_cast<float>(row.across ? area.width : area.height);
    const float middle = row.across ? area.x + 0.5f * area.width : area.y + 0.5f * area.height;
    const float reach = std::clamp(apart * row.pitch * unit(), 0.25f * extent, 0.7f * extent);
    // Later items come in from the right of a row, from the top of a column.
    const float towards = (later ? -1.0f : 1.0f) * (row.across ? 1.0f : -1.0f);
    const float from = middle - towards * reach / 2, to = middle + towards * reach / 2;
    if (row.across) {
      swipe({from, row.line}, {to, row.line}, 0.4);
    } else {
      swipe({row.line, from}, {row.line, to}, 0.4);
    }
    driver().wait(0.6);
    frame = look();
  }
  ADD_FAILURE() << row.items[index].name << " never came into view";
  stuck(frame, stuckAt);
  return {};
}

}  // namespace wedding
