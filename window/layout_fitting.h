// Turns the loaded layout description into the window as designed: type
// sizes become the pixel heights they have at 96 dpi, the whole layout
// scales when the window font's text height is not the designed 13 pixels,
// and labels take the size of their captions.
#pragma once

class QWidget;

namespace zentrel {

inline constexpr int kDesignedTextHeight = 13;
// What stands in for the designed face, which is rarely installed: it has
// the designed text height at the designed sizes.
inline constexpr char kDesignedFaceStandIn[] = "DejaVu Sans";

void FitLayout(QWidget *form);

} // namespace zentrel
