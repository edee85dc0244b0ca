#pragma once
// Drawing of the owner-drawn push button (CButtonST, common/ui/button_st.h)
// on the canvas, in steps that a derived painter may replace: background,
// border, image and caption. The canvas has no images, so the backend that
// holds the button's icons draws them in DrawImage.
#include <optional>
#include <string_view>

#include "common/canvas.h"

namespace button_st {

// The desktop's 3-D colours; the Qt button takes them from its palette.
struct SystemColors {
  Color face{240, 240, 240};
  Color text{0, 0, 0};
  Color shadow{160, 160, 160};
  Color highlight{255, 255, 255};
  Color light{227, 227, 227};
  Color darkShadow{105, 105, 105};
};

// The six state colours: background and caption when pressed or hovered,
// normally, and when focused.
enum ColorIndex {
  kBackActive = 0,
  kForeActive = 1,
  kBackInactive = 2,
  kForeInactive = 3,
  kBackFocus = 4,
  kForeFocus = 5,
  kColorCount = 6,
};

enum ImageAlign { kAlignImageLeft = 0, kAlignImageAbove = 1, kAlignImageRight = 2 };

struct ButtonState {
  bool pressed = false;  // held down, or checked in check-box mode
  bool focused = false;
  bool disabled = false;
  bool hovered = false;  // only flat buttons track the mouse
  bool isDefault = false;
};

class ButtonPainter {
 public:
  ButtonPainter() { ResetColors(); }
  virtual ~ButtonPainter() = default;

  int align = kAlignImageLeft;
  double marginX = 3, marginY = 3;                // image distance from the edge
  double pressedOffsetX = 1, pressedOffsetY = 1;  // shift of image and caption while pressed
  bool flat = false;
  bool drawBorder = true;
  bool drawFlatFocus = false;
  bool transparent = false;  // the parent's background shows through
  bool checkBoxMode = false;
  Color colors[kColorCount];
  SystemColors system;
  double imageWidth = 0, imageHeight = 0;  // 0: no image

  // Face colour for the backgrounds, button-text colour for the captions.
  void ResetColors();

  void Paint(Canvas& canvas, const RectF& item, std::string_view caption, const ButtonState& state);

  // Frames a focused or default non-flat button and shrinks the rectangle by
  // the frame; fills it with the state's background colour.
  virtual void OnDrawBackground(Canvas& canvas, RectF& rect, const ButtonState& state);
  virtual void OnDrawBorder(Canvas& canvas, const RectF& rect, const ButtonState& state);
  // Places the image (moving the caption rectangle away from it) and draws it.
  virtual void DrawButtonIcon(Canvas& canvas, bool hasCaption, const RectF& item, RectF& caption,
                              const ButtonState& state);
  virtual void DrawButtonText(Canvas& canvas, std::string_view text, const RectF& item, RectF caption,
                              const ButtonState& state);

  // Where the image goes for the alignment; narrows the caption rectangle.
  RectF PlaceImage(bool hasCaption, const RectF& item, RectF& caption, bool pressed) const;

 protected:
  // Draws the hover/pressed image when `activeLook`, else the normal image,
  // in the disabled look when `disabled`.
  virtual void DrawImage(Canvas& canvas, const RectF& where, bool activeLook, bool disabled);

  // Top and left lines in one colour, bottom and right in the other.
  static void Draw3dRect(Canvas& canvas, const RectF& r, Color topLeft, Color bottomRight);
};

// The generated image variants: a darkened copy (each part x 0.75) and a grey
// copy (0.299 R + 0.587 G + 0.114 B); black pixels stay black.
Color DarkenedPixel(Color c);
Color GreyPixel(Color c);

// Each part shifted by the amount and clamped to 0 .. 255; none for an
// amount outside -255 .. 255.
std::optional<Color> ShiftedColor(Color c, int amount);

}  // namespace button_st
