#include "common/windowstyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "common/programstyle.h"
#include "common/windowplacement.h"

namespace zelmora {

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

void makeToolWindow(QWidget* window, const QString& title, int width, int height,
                    TitleButtons buttons) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The title bar's buttons are named one by one, so that Qt adds none of its own: above all
    // no maximise button, which would stretch the frame of a window of fixed size over the screen
    // around an area that the window never paints. A fixed frame, too: on Windows a resizable
    // frame lets the window manager offer to maximise it all the same (as Wine's does).
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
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

}  // namespace zelmora
