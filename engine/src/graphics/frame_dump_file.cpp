// The frame dump's file: "WEDFRAME", a version, the window, the counts, then each picture (size
// and pixels), the vertices (x, y, u, v as floats, then r, g, b, a bytes) and the draws, all
// little-endian. The reader checks every count against what the file still holds before it
// allocates, and every index against what it has read.
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/frame_dump.h"

namespace eng {
namespace {

constexpr char kMagic[8] = {'W', 'E', 'D', 'F', 'R', 'A', 'M', 'E'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kMaxSide = 16384;
// A vertex is four floats and four colour bytes, 16 + 4. A draw is eleven 32-bit fields, 11 * 4.
// Both must follow what the writer puts out, because the reader divides by them to bound the
// counts.
constexpr size_t kVertexBytes = 20, kDrawBytes = 44;

// Grows the whole file in memory. Numbers are copied in the host's byte order, so the
// little-endian format relies on a little-endian machine.
struct Out {
  std::vector<uint8_t> bytes;
  void raw(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
  }
  void u32(uint32_t v) { raw(&v, 4); }
  void i32(int32_t v) { raw(&v, 4); }
  void f32(float v) { raw(&v, 4); }
};

// A cursor over bytes the caller owns. The first read that does not fit clears `ok` for good;
// later reads then give 0 without moving, so a caller can read several fields and test `ok` once.
struct In {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;
  bool ok = true;
  size_t left() const { return bytes.size() - at; }
  bool raw(void* p, size_t n) {
    if (!ok || n > left()) return ok = false;
    std::memcpy(p, bytes.data() + at, n);
    at += n;
    return true;
  }
  uint32_t u32() {
    uint32_t v = 0;
    raw(&v, 4);
    return v;
  }
  int32_t i32() { return static_cast<int32_t>(u32()); }
  float f32() {
    float v = 0;
    raw(&v, 4);
    return v;
  }
};

// Accepts 0, 1 and 0x0300 to 0x0307, so 2 and 0x0308 are refused.
bool validFactor(uint32_t f) {
  return f <= 1 || (f >= 0x0300 && f <= 0x0307);
}

void writeDraw(Out& out, const DumpDraw& d) {
  out.i32(d.picture);
  out.u32(static_cast<uint32_t>(d.blend.src));
  out.u32(static_cast<uint32_t>(d.blend.dst));
  out.u32(d.first);
  out.u32(d.count);
  out.u32(d.flushGroup);
  out.u32(d.clipped ? 1 : 0);
  for (int v : {d.clip.x, d.clip.y, d.clip.w, d.clip.h}) out.i32(v);
}

// One draw; false with `error` set when it points outside the dump.
bool readDraw(In& in, const FrameDump& dump, DumpDraw& d, std::string& error) {
  d.picture = in.i32();
  const uint32_t src = in.u32(), dst = in.u32();
  d.first = in.u32();
  d.count = in.u32();
  d.flushGroup = in.u32();
  d.clipped = in.u32() != 0;
  // A braced list is evaluated left to right, so the four reads happen in file order.
  d.clip = {in.i32(), in.i32(), in.i32(), in.i32()};
  if (!in.ok) return false;
  const auto pictures = static_cast<int>(dump.pictures.size());
  // -1 stands for a draw without a picture.
  if (d.picture < -1 || d.picture >= pictures) error = "a draw names a missing picture";
  if (!validFactor(src) || !validFactor(dst)) error = "a draw has an unknown blend factor";
  // Subtracting avoids the overflow that first + count could have: with 100 vertices, first 90
  // leaves room for 10, so a count of 30 is refused. Whole triangles need a multiple of 3.
  if (d.count % 3 != 0 || d.first > dump.vertices.size() ||
      d.count > dump.vertices.size() - d.first)
    error = "a draw's vertices run past the vertex list";
  if (d.clipped && (d.clip.w < 0 || d.clip.h < 0)) error = "a draw has a negative scissor";
  d.blend = {static_cast<BlendFactor>(src), static_cast<BlendFactor>(dst)};
  return error.empty();
}

bool readPictures(In& in, uint32_t count, FrameDump& dump, std::string& error) {
  if (count > in.left() / 12) return in.ok = false;  // a size and one pixel each at least
  for (uint32_t i = 0; i < count; ++i) {
    DumpPicture p;
    const uint32_t w = in.u32(), h = in.u32();
    if (!in.ok) return false;
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
      error = "picture " + std::to_string(i) + " has an impossible size";
      return false;
    }
    // At most 16384 * 16384 * 4 = 2^30 bytes, which also fits a 32-bit size_t.
    const size_t n = static_cast<size_t>(w) * h * 4;
    if (n > in.left()) return in.ok = false;
    p.width = static_cast<int>(w);
    p.height = static_cast<int>(h);
    p.pixels.resize(n);
    in.raw(p.pixels.data(), n);
    dump.pictures.push_back(std::move(p));
  }
  return true;
}

bool readVertices(In& in, uint32_t count, FrameDump& dump) {
  if (count > in.left() / kVertexBytes) return in.ok = false;
  dump.vertices.resize(count);
  for (Vertex& v : dump.vertices) {
    v.x = in.f32(), v.y = in.f32(), v.u = in.f32(), v.v = in.f32();
    // Fills r, g, b and a in one copy, so they must stay four adjacent bytes in Vertex.
    in.raw(&v.r, 4);
  }
  return in.ok;
}

}  // namespace

bool writeFrameDump(const std::string& path, const FrameDump& dump) {
  Out out;
  out.raw(kMagic, sizeof kMagic);
  out.u32(kVersion);
  out.u32(static_cast<uint32_t>(dump.pixelWidth));
  out.u32(static_cast<uint32_t>(dump.pixelHeight));
  out.f32(dump.design.width);
  out.f32(dump.design.height);
  // parseFrameDump reads these counts in the same order, so a change to the layout here needs the
  // same change there.
  for (size_t n : {dump.pictures.size(), dump.vertices.size(), dump.draws.size()})
    out.u32(static_cast<uint32_t>(n));
  for (uint32_t n : {dump.drawCalls, dump.offscreenDraws, dump.offscreenDrawCalls}) out.u32(n);
  for (const DumpPicture& p : dump.pictures) {
    out.u32(static_cast<uint32_t>(p.width));
    out.u32(static_cast<uint32_t>(p.height));
    out.raw(p.pixels.data(), p.pixels.size());
  }
  for (const Vertex& v : dump.vertices) {
    for (float f : {v.x, v.y, v.u, v.v}) out.f32(f);
    out.raw(&v.r, 4);
  }
  for (const DumpDraw& d : dump.draws) writeDraw(out, d);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.bytes.data()),
             static_cast<std::streamsize>(out.bytes.size()));
  return static_cast<bool>(file);
}

bool parseFrameDump(const std::vector<uint8_t>& bytes, FrameDump& dump, std::string& error) {
  dump = {};
  error.clear();
  In in{bytes};
  char magic[8] = {};
  if (!in.raw(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0) {
    error = "not a frame dump";
    return false;
  }
  // With `in.ok` false the version is merely a 0 from a failed read, and the file is reported as
  // cut short instead.
  if (const uint32_t version = in.u32(); in.ok && version != kVersion) {
    error = "frame dump version " + std::to_string(version) + " is not known";
    return false;
  }
  const uint32_t pw = in.u32(), ph = in.u32();
  dump.design = {in.f32(), in.f32()};
  const uint32_t pictures = in.u32(), vertices = in.u32(), draws = in.u32();
  dump.drawCalls = in.u32();
  dump.offscreenDraws = in.u32();
  dump.offscreenDrawCalls = in.u32();
  // Written as !(x > 0) so that a NaN design size is refused too.
  if (in.ok && (pw == 0 || ph == 0 || pw > kMaxSide || ph > kMaxSide || !(dump.design.width > 0) ||
                !(dump.design.height > 0))) {
    error = "the window size is impossible";
    return false;
  }
  dump.pixelWidth = static_cast<int>(pw);
  dump.pixelHeight = static_cast<int>(ph);
  // Pictures and vertices come before the draws, as readDraw checks its indices against both
  // lists. A failure leaves `error` set or `in.ok` false, and either one ends in the cleanup
  // below.
  bool ok = in.ok && readPictures(in, pictures, dump, error) && readVertices(in, vertices, dump);
  if (ok && draws > in.left() / kDrawBytes) ok = in.ok = false;
  for (uint32_t i = 0; ok && i < draws; ++i) {
    DumpDraw d;
    ok = readDraw(in, dump, d, error);
    // A refused draw is pushed too, but the dump is cleared below in that case.
    dump.draws.push_back(d);
  }
  if (ok && in.left() != 0) error = "bytes follow the last draw";
  // Gives a message to failures that only cleared `in.ok`; a more exact message already set is
  // kept.
  if (!in.ok && error.empty()) error = "the file is cut short";
  if (!error.empty()) dump = {};
  return error.empty();
}

// A false result leaves `dump` empty and an `error` that names the path.
bool readFrameDump(const std::string& path, FrameDump& dump, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    dump = {};
    error = "cannot open " + path;
    return false;
  }
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>()};
  if (parseFrameDump(bytes, dump, error)) return true;
  error = path + ": " + error;
  return false;
}

}  // namespace eng
