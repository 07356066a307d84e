#pragma once

#include <QColor>
#include <QProxyStyle>

class QAbstractButton;
class QLineEdit;
class QRadioButton;

namespace zelmora {

// Fusion with the program's own focus line, flat boxes and coloured faces, and drawings of combo
// boxes that all windows share. applyProgramLook makes it the style of the whole program; the
// functions below mark the controls that it draws its own way.
class ProgramStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

// A button face in the colour, with a text colour that stays legible on it.
void setButtonColour(QAbstractButton* button, const QColor& colour);

// An option's face in the colour, the whole face taking a click, its round mark a little inside.
void setOptionColour(QRadioButton* option, const QColor& colour);

// A flat text box: its base colour inside one thin line, black, or the palette's highlight while
// the box has the focus, instead of the style's sunken frame; its text two pixels inside the line.
void setFlatBox(QLineEdit* box);

}  // namespace zelmora
