#include "common/programstyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

#include "common/windowstyle.h"

namespace zelmora {
namespace {

// The line that shows the keyboard focus on a control.
const QColor kFocusLine(30, 30, 30);

// Marks a box that setFlatBox made flat.
constexpr char kFlatBox[] = "zelmoraFlatBox";
// Holds the colour of a button face that setButtonColour gave.
constexpr char kButtonFace[] = "zelmoraButtonFace";
// Marks an option that setOptionColour gave a face.
constexpr char kOptionFace[] = "zelmoraOptionFace";

constexpr int kFlatBoxPadding = 2;
constexpr int kOptionPadding = 6;
constexpr qreal kFaceRadius = 3;

bool isFlatBox(const QWidget* widget) {
    return widget != nullptr && widget->property(kFlatBox).toBool();
}

bool hasOptionFace(const QWidget* widget) {
    return widget != nullptr && widget->property(kOptionFace).toBool();
}

// The colour of the button's face, or an invalid colour for a button the style shades itself.
QColor buttonFace(const QWidget* widget) {
    return widget != nullptr ? widget->property(kButtonFace).value<QColor>() : QColor();
}

// A flat face in the button's colour with rounded corners: lighter under the pointer, darker
// while pressed; its edge a darker shade of it, or a thicker dark line while it has the focus.
void drawButtonFace(const QStyleOption* option, QPainter* painter, const QColor& face) {
    const bool focused = (option->state & QStyle::State_HasFocus) != 0;
    const qreal edge = focused ? 2 : 1;
    const bool pressed = (option->state & QStyle::State_Sunken) != 0;
    const bool pointedAt = (option->state & QStyle::State_MouseOver) != 0;
    const bool enabled = (option->state & QStyle::State_Enabled) != 0;
    QColor fill = face;
    // A press darkens the face, so that the button is seen to go down.
    if (pressed) {
        fill = face.darker(120);
    }
    // The pointer lightens a button a little to say that a click would act on it; a disabled one
    // stays as it is, as nothing would happen.
    if (!pressed && pointedAt && enabled) {
        fill = face.lighter(108);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(focused ? kFocusLine : face.darker(160), edge));
    painter->setBrush(fill);
    // The pen straddles its path: half its width inside keeps the whole edge within the button.
    const qreal inset = edge / 2;
    painter->drawRoundedRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset),
                             kFaceRadius, kFaceRadius);
    painter->restore();
}

// The box's colour, and one line on its edge: black, or the highlight while it has the focus.
void drawFlatBox(const QStyleOption* option, QPainter* painter) {
    const QRect box = option->rect;
    painter->fillRect(box, option->palette.base());
    const QColor edge = option->state & QStyle::State_HasFocus
                            ? option->palette.color(QPalette::Highlight)
                            : QColor(Qt::black);
    painter->fillRect(QRect(box.left(), box.top(), box.width(), 1), edge);
    painter->fillRect(QRect(box.left(), box.bottom(), box.width(), 1), edge);
    painter->fillRect(QRect(box.left(), box.top(), 1, box.height()), edge);
    painter->fillRect(QRect(box.right(), box.top(), 1, box.height()), edge);
}

}  // namespace

// Fusion shows the keyboard focus as a pale blue tint over the caption, which changes the colour
// of a face that carries meaning and is faint on others; the program draws a dark dotted line
// around the caption instead, and leaves the face its colour.
void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    // A flat box draws its one line where Fusion would draw a sunken frame.
    if (element == PE_PanelLineEdit && isFlatBox(widget)) {
        drawFlatBox(option, painter);
        return;
    }
    // A button given a colour has a flat face in exactly that colour, where Fusion would shade it.
    if (element == PE_PanelButtonCommand) {
        // Only such a button: any other keeps Fusion's shaded panel.
        if (const QColor face = buttonFace(widget); face.isValid()) {
            drawButtonFace(option, painter, face);
            return;
        }
    }
    // Everything else but the focus line is Fusion's own.
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The focus line is for the keyboard: focus from a click draws none. A coloured face shows
    // the focus by its own thicker edge, which a dotted line over it would only clutter.
    if (!(option->state & State_KeyboardFocusChange) || buttonFace(widget).isValid()) {
        return;
    }
    painter->save();
    QPen pen(kFocusLine, 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const {
    // A flat box's text stands inside its line and two pixels from it at each side.
    if (element == SE_LineEditContents && isFlatBox(widget)) {
        return option->rect.adjusted(1 + kFlatBoxPadding, 1, -1 - kFlatBoxPadding, -1);
    }
    // An option with a face is chosen by a click anywhere on its face, not only on its mark and
    // caption as Fusion has it.
    if (element == SE_RadioButtonClickRect && hasOptionFace(widget)) {
        return option->rect;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* button = element == CE_RadioButton && hasOptionFace(widget)
                             ? qstyleoption_cast<const QStyleOptionButton*>(option)
                             : nullptr;
    // An option with a face keeps its round mark a little inside the edge of the colour, where
    // Fusion would put it against the edge.
    if (button != nullptr) {
        QStyleOptionButton inset = *button;
        inset.rect = button->rect.adjusted(0, 0, -kOptionPadding, 0);
        painter->save();
        painter->translate(kOptionPadding, 0);
        QProxyStyle::drawControl(element, &inset, painter, widget);
        painter->restore();
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// Fusion keeps its drawings of combo boxes in the pixmap cache under a key that names the
// palette's identity. Every widget holds its own copy of the program's palette, so every window
// added drawings and keys of its own that outlived it; drawn with the program's palette itself,
// as the colours are the same, all windows share them.
void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    // Only a combo box in the program's own colours can share the drawings: one with colours of
    // its own would be drawn in the program's.
    if (control == CC_ComboBox && combo != nullptr && combo->palette == QApplication::palette()) {
        QStyleOptionComboBox shared = *combo;
        shared.palette = QApplication::palette();
        shared.palette.setCurrentColorGroup(combo->palette.currentColorGroup());
        QProxyStyle::drawComplexControl(control, &shared, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void setButtonColour(QAbstractButton* button, const QColor& colour) {
    // The program's style draws the face flat in exactly this colour, where Fusion would shade
    // it. A style sheet did it before, at about 20 KiB for every button: its rules parsed, its
    // style object and its cached drawing rules.
    const QColor text = contrastRatio(colour, Qt::black) >= contrastRatio(colour, Qt::white)
                            ? QColor(Qt::black)
                            : QColor(Qt::white);
    QPalette palette = button->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, text);
    }
    button->setPalette(palette);
    button->setProperty(kButtonFace, colour);
    button->update();
}

void setOptionColour(QRadioButton* option, const QColor& colour) {
    QPalette palette = option->palette();
    palette.setColor(QPalette::Window, colour);
    option->setPalette(palette);
    option->setBackgroundRole(QPalette::Window);
    option->setAutoFillBackground(true);
    option->setProperty(kOptionFace, true);
    option->update();
}

void setFlatBox(QLineEdit* box) {
    // Drawn by the program's style. A style sheet drew it before, and cost each box about 18 KiB
    // of its own: its rules parsed, its style object and its cached drawing rules.
    box->setProperty(kFlatBox, true);
    box->update();
}

}  // namespace zelmora
