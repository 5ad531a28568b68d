// A line (or lines) of text drawn from a TrueType font.
#pragma once
#include <memory>
#include <string>

#include "engine/node.h"

namespace eng {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

class Label : public Node {
 public:
  // `fontFile` is looked up through the search folders. A missing or corrupt font logs
  // "font unreadable: NAME" and the label draws nothing (its size stays zero).
  static std::shared_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                              float fontSize, Size dimensions = {},
                                              TextHAlign h = TextHAlign::Left,
                                              TextVAlign v = TextVAlign::Top);
  Label();
  ~Label() override;
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setBold(bool bold);  // drawn thicker by the rasteriser
  bool isBold() const { return bold_; }
  void setTextColor(Color4B c);
  void draw(Renderer& renderer, const AffineTransform& world) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string text_;
  bool bold_ = false;
  void rebuild();
};

}  // namespace eng
