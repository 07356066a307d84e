#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <initializer_list>
#include <span>

#include "common/identity.h"

class QWidget;

// What every window of the program shares in its look and its frame. The style that draws the
// program's own faces is in programstyle.h, where windows open in windowplacement.h.
namespace zelmora {

// The background of every window.
inline const QColor kWindowColour(250, 250, 250);

// The text of a disabled control.
inline const QColor kDisabledText(100, 100, 100);

// The contrast of two colours as the accessibility guidelines measure it, from 1 to 21.
double contrastRatio(const QColor& one, const QColor& other);

// The title of every message box and the About box: the product's name.
inline const QString kAppTitle =
    QString::fromUtf8(kProductName.data(), static_cast<qsizetype>(kProductName.size()));

// The program's style (ProgramStyle, over Fusion) with one light palette of the program's own, so
// that the fixed light backgrounds stay legible under a dark desktop theme, and Calibri as the
// default font.
void applyProgramLook();

QFont calibri(qreal points, bool italic = false);

// Paints the widget's own background in the colour.
// The widget's background role is where the colour goes (Window for most widgets, Button for
// buttons).
void setBackground(QWidget* widget, const QColor& colour);

// The buttons a tool window's title bar shows.
enum class TitleButtons { MinimizeAndClose, CloseOnly };

// A tool window: no owner, fixed client size, no maximise button, freed when closed, centred on
// the screen.
void makeToolWindow(QWidget* window, const QString& title, int width, int height,
                    TitleButtons buttons = TitleButtons::MinimizeAndClose);

// The Tab order of a window, first to last: each control comes after the one before it.
void setTabChain(std::initializer_list<QWidget*> chain);
void setTabChain(std::span<QWidget* const> chain);

}  // namespace zelmora
