#include "common/windowstyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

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

// Fusion with the program's own focus line, flat boxes and coloured faces, and drawings of combo
// boxes that all windows share.
class ProgramStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    // Fusion shows the keyboard focus as a pale blue tint over the caption, which changes the
    // colour of a face that carries meaning and is faint on others; the program draws a dark
    // dotted line around the caption instead, and leaves the face its colour.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelLineEdit && isFlatBox(widget)) {
            drawFlatBox(option, painter);
            return;
        }
        if (element == PE_PanelButtonCommand) {
            if (const QColor face = buttonFace(widget); face.isValid()) {
                drawButtonFace(option, painter, face);
                return;
            }
        }
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // A coloured face shows the focus by its own thicker edge.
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

    // A flat box's text stands inside its line and two pixels from it at each side.
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        if (element == SE_LineEditContents && isFlatBox(widget)) {
            return option->rect.adjusted(1 + kFlatBoxPadding, 1, -1 - kFlatBoxPadding, -1);
        }
        // An option with a face is chosen by a click anywhere on its face.
        if (element == SE_RadioButtonClickRect && hasOptionFace(widget)) {
            return option->rect;
        }
        return QProxyStyle::subElementRect(element, option, widget);
    }

    // An option with a face keeps its round mark a little inside the edge of the colour.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = element == CE_RadioButton && hasOptionFace(widget)
                                 ? qstyleoption_cast<const QStyleOptionButton*>(option)
                                 : nullptr;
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
    // palette's identity. Every widget holds its own copy of the program's palette, so every
    // window added drawings and keys of its own that outlived it; drawn with the program's
    // palette itself, as the colours are the same, all windows share them.

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control == CC_ComboBox && combo != nullptr &&
            combo->palette == QApplication::palette()) {
            QStyleOptionComboBox shared = *combo;
            shared.palette = QApplication::palette();
            shared.palette.setCurrentColorGroup(combo->palette.currentColorGroup());
            QProxyStyle::drawComplexControl(control, &shared, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

  private:
    static constexpr int kFlatBoxPadding = 2;
    static constexpr int kOptionPadding = 6;
    static constexpr qreal kFaceRadius = 3;

    // A flat face in the button's colour with rounded corners: lighter under the pointer, darker
    // while pressed; its edge a darker shade of it, or a thicker dark line while it has the focus.
    static void drawButtonFace(const QStyleOption* option, QPainter* painter, const QColor& face) {
        const bool focused = (option->state & State_HasFocus) != 0;
        const qreal edge = focused ? 2 : 1;
        QColor fill = face;
        if ((option->state & State_Sunken) != 0) {
            fill = face.darker(120);
        } else if ((option->state & State_MouseOver) != 0 && (option->state & State_Enabled) != 0) {
            fill = face.lighter(108);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(focused ? kFocusLine : face.darker(160), edge));
        painter->setBrush(fill);
        const qreal inset = edge / 2;
        painter->drawRoundedRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset),
                                 kFaceRadius, kFaceRadius);
        painter->restore();
    }

    // The box's colour, and one line on its edge: black, or the highlight while it has the focus.
    static void drawFlatBox(const QStyleOption* option, QPainter* painter) {
        const QRect box = option->rect;
        painter->fillRect(box, option->palette.base());
        const QColor edge = option->state & State_HasFocus
                                ? option->palette.color(QPalette::Highlight)
                                : QColor(Qt::black);
        painter->fillRect(QRect(box.left(), box.top(), box.width(), 1), edge);
        painter->fillRect(QRect(box.left(), box.bottom(), box.width(), 1), edge);
        painter->fillRect(QRect(box.left(), box.top(), 1, box.height()), edge);
        painter->fillRect(QRect(box.right(), box.top(), 1, box.height()), edge);
    }
};

// The frame that the window manager put around the last window whose frame was known. A window
// manager adds its frame only once a window is shown, so a new window is first centred with the
// frame its predecessors had, which is usually its own: it then opens in its place at once.
QMargins knownFrame;

// Moves the window so that its frame, the given margins around its client area, lies in the
// centre of the screen that holds the pointer. move() places the frame's top-left corner.
void centreFrame(QWidget* window, const QMargins& frame) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    QRect outer(QPoint(0, 0), window->size().grownBy(frame));
    outer.moveCenter(screen->availableGeometry().center());
    window->move(outer.topLeft());
}

// Centres the window again once its real frame is known after it is shown (it stays where it is
// when that frame is the one it was centred with); then it lets the window be.
class FrameCentring final : public QObject {
    Q_OBJECT

  public:
    explicit FrameCentring(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Paint) {
            return false;
        }
        const QWindow* handle = window_->windowHandle();
        if (handle == nullptr || !handle->isVisible()) {
            return false;
        }
        const QMargins frame = handle->frameMargins();
        // Without a frame by the first paint, the window manager draws none.
        if (frame.isNull() && type != QEvent::Paint) {
            return false;
        }
        window_->removeEventFilter(this);
        deleteLater();
        if (!frame.isNull()) {
            knownFrame = frame;
            centreFrame(window_, frame);
        }
        return false;
    }

  private:
    QWidget* window_;
};

}  // namespace

void applyProgramLook() {
    QStyle* fusion = new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setStyle(fusion);
    // Every window of the program paints its background in this near white.
    QPalette light = fusion->standardPalette();
    light.setColor(QPalette::Window, kWindowColour);
    light.setColor(QPalette::Base, Qt::white);
    // A disabled control's text stays readable, at 4.5:1 against every background of the
    // palette, yet lighter than the black of an enabled one.
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        light.setColor(QPalette::Disabled, role, kDisabledText);
    }
    QApplication::setPalette(light);
    QApplication::setFont(calibri(10));
}

QFont calibri(qreal points, bool italic) {
    QFont font(QStringLiteral("Calibri"));
    font.setPointSizeF(points);
    font.setItalic(italic);
    return font;
}

void setBackground(QWidget* widget, const QColor& colour) {
    // A colour of the program's palette is taken by its role, so that the controls inside keep
    // the program's palette and share the style's cached drawings (see ProgramStyle).
    const QPalette program = QApplication::palette();
    if (colour == program.color(QPalette::Window)) {
        widget->setBackgroundRole(QPalette::Window);
    } else if (colour == program.color(QPalette::Base)) {
        widget->setBackgroundRole(QPalette::Base);
    } else {
        QPalette palette = widget->palette();
        palette.setColor(widget->backgroundRole(), colour);
        widget->setPalette(palette);
    }
    widget->setAutoFillBackground(true);
}

double contrastRatio(const QColor& one, const QColor& other) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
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

void makeToolWindow(QWidget* window, const QString& title, int width, int height,
                    TitleButtons buttons) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (buttons == TitleButtons::MinimizeAndClose) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    window->setWindowFlags(flags);
    window->setWindowTitle(title);
    window->setFixedSize(width, height);
    centerOnScreen(window);
}

void setTabChain(std::span<QWidget* const> chain) {
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

void setTabChain(std::initializer_list<QWidget*> chain) {
    setTabChain(std::span<QWidget* const>(chain.begin(), chain.size()));
}

void centerOnScreen(QWidget* window) {
    if (window->findChild<FrameCentring*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
        new FrameCentring(window);
    }
    const QWindow* handle = window->windowHandle();
    centreFrame(window,
                handle != nullptr && handle->isVisible() ? handle->frameMargins() : knownFrame);
}

}  // namespace zelmora

#include "windowstyle.moc"
