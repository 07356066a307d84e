/*
 * Builds the converter window: three family options, two number boxes each flanked by previous and
 * next unit arrows with a unit label below, and a hidden label. The window holds state_ and texts_
 * and hands both to loadConverter, chooseFamily, stepUnit and zelmora::GoConvert. Each handler
 * follows the same order: readBoxes copies the boxes' text into texts_, the core call updates
 * state_ and texts_, and showTexts writes texts_ back to the controls. A box taking the focus
 * records its number in state_.Caja.
 */
#include "converter/frmconvert.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <utility>

#include "common/bridge.h"
#include "common/programstyle.h"
#include "common/windowstyle.h"
#include "converter/converterbox.h"
#include "converter/unittables.h"

namespace zelmora {
namespace {

// Yellow marks the chosen family's option. White is the face of the other options, the four arrow
// buttons and both unit labels.
const QColor kChosen(255, 255, 128);
const QColor kNotChosen(255, 255, 255);

// Each option is 113 by 33 at the top of the window; the callers set its left edge to 8, 120 or
// 232.
QRadioButton* familyOption(QWidget* parent, const QString& name, const QString& caption, int left) {
    auto* option = named(new QRadioButton(caption, parent), name);
    option->setGeometry(left, 8, 113, 33);
    option->setFont(calibri(15.75));
    return option;
}

// A button 25 by 49, set at left 8 or 320, flanks a 50-high box that starts at the same top.
QPushButton* arrowButton(QWidget* parent, const QString& name, const QString& caption, int left,
                         int top, const QString& accessibleName) {
    auto* button = named(new QPushButton(caption, parent), name);
    button->setGeometry(left, top, 25, 49);
    button->setFont(calibri(15.75));
    button->setAccessibleName(accessibleName);
    return button;
}

// The box runs from left 40 to 313, between the arrows at 8 to 33 and 320 to 345. Its grey base is
// set on its own palette, and it opens with kEmptyBoxText.
ConverterBox* numberBox(QWidget* parent, const QString& name, int top,
                        const QString& accessibleName) {
    auto* box = named(new ConverterBox(parent), name);
    box->setGeometry(40, top, 273, 50);
    box->setFont(calibri(26.25));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setAccessibleName(accessibleName);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(224, 224, 224));
    box->setPalette(palette);
    box->writeText(kEmptyBoxText);
    return box;
}

// At 337 wide from left 8, the label spans both arrows. With tops 112 and 208 it sits just below
// its box, which ends at 106 or 202.
QLabel* unitLabel(QWidget* parent, const QString& name, int top) {
    auto* label = named(new QLabel(parent), name);
    label->setGeometry(8, top, 337, 25);
    label->setFont(calibri(14.25, true));
    label->setIndent(4);
    return label;
}

}  // namespace

// Form_Load colours and fills the controls, so buildControls must create them first.
frmConvert::frmConvert(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmConvert"));
    makeToolWindow(this, toQString(kConverterTitle), kWidth, kHeight);
    buildControls();
    Form_Load();
}

void frmConvert::buildControls() {
    lblSafe = named(new QLabel(this), QStringLiteral("lblSafe"));
    // The label stays hidden, yet showTexts still sets its text from texts_.lblSafe.
    lblSafe->setGeometry(320, 16, 17, 17);
    lblSafe->hide();

    Option2 =
        familyOption(this, QStringLiteral("Option2"), toQString(familyName(kLengthFamily)), 8);
    Option1 =
        familyOption(this, QStringLiteral("Option1"), toQString(familyName(kAreaFamily)), 120);
    Option3 =
        familyOption(this, QStringLiteral("Option3"), toQString(familyName(kVolumeFamily)), 232);
    // Option2 is checked before any toggled signal is connected, so building the window runs no
    // family handler. Form_Load colours the options from state_.Modo instead.
    Option2->setChecked(true);

    cmdIzqA = arrowButton(this, QStringLiteral("cmdIzqA"), QStringLiteral("<"), 8, 56,
                          QStringLiteral("Unidad anterior de la cantidad A"));
    txtCajaA = numberBox(this, QStringLiteral("txtCajaA"), 56, QStringLiteral("Cantidad A"));
    cmdDerA = arrowButton(this, QStringLiteral("cmdDerA"), QStringLiteral(">"), 320, 56,
                          QStringLiteral("Unidad siguiente de la cantidad A"));
    lblUnidad1 = unitLabel(this, QStringLiteral("lblUnidad1"), 112);

    cmdIzqB = arrowButton(this, QStringLiteral("cmdIzqB"), QStringLiteral("<"), 8, 152,
                          QStringLiteral("Unidad anterior de la cantidad B"));
    txtCajaB = numberBox(this, QStringLiteral("txtCajaB"), 152, QStringLiteral("Cantidad B"));
    cmdDerB = arrowButton(this, QStringLiteral("cmdDerB"), QStringLiteral(">"), 320, 152,
                          QStringLiteral("Unidad siguiente de la cantidad B"));
    lblUnidad2 = unitLabel(this, QStringLiteral("lblUnidad2"), 208);

    // Changing the family emits toggled on both the option leaving and the option entering. Only
    // the newly checked one acts, so showFamily runs once per change.
    connect(Option1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            Option1_Click();
        }
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            Option2_Click();
        }
    });
    connect(Option3, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            Option3_Click();
        }
    });
    connect(cmdIzqA, &QPushButton::clicked, this, &frmConvert::cmdIzqA_Click);
    connect(cmdDerA, &QPushButton::clicked, this, &frmConvert::cmdDerA_Click);
    connect(cmdIzqB, &QPushButton::clicked, this, &frmConvert::cmdIzqB_Click);
    connect(cmdDerB, &QPushButton::clicked, this, &frmConvert::cmdDerB_Click);
    connect(txtCajaA, &NumberBox::gotFocus, this, &frmConvert::txtCajaA_GotFocus);
    connect(txtCajaB, &NumberBox::gotFocus, this, &frmConvert::txtCajaB_GotFocus);
    connect(txtCajaA, &NumberBox::enterPressed, this, &frmConvert::txtCajaA_KeyPress);
    connect(txtCajaB, &NumberBox::enterPressed, this, &frmConvert::txtCajaB_KeyPress);

    setTabChain(
        {txtCajaA, txtCajaB, cmdIzqA, cmdDerA, cmdIzqB, cmdDerB, Option2, Option1, Option3});
    // Box A is first in the tab order and takes the focus when the window opens; its "0" is
    // selected, so that the first number typed replaces it.
    txtCajaA->setFocus();
    txtCajaA->selectAll();
}

void frmConvert::Form_Load() {
    setBackground(this, kWindowColour);
    for (QPushButton* button : {cmdIzqA, cmdDerA, cmdIzqB, cmdDerB}) {
        setButtonColour(button, kNotChosen);
    }
    setBackground(lblUnidad1, kNotChosen);
    setBackground(lblUnidad2, kNotChosen);
    // loadConverter fills state_ and texts_ before anything is coloured or shown from them.
    loadConverter(state_, texts_);
    colourFamilies(state_.Modo);
    showTexts();
}

void frmConvert::Option1_Click() {
    showFamily(kAreaFamily);
}

void frmConvert::Option2_Click() {
    showFamily(kLengthFamily);
}

void frmConvert::Option3_Click() {
    showFamily(kVolumeFamily);
}

// readBoxes runs before chooseFamily, so the core sees whatever was typed in the boxes before the
// family changes.
void frmConvert::showFamily(int modo) {
    colourFamilies(modo);
    readBoxes();
    chooseFamily(state_, texts_, modo);
    showTexts();
}

void frmConvert::colourFamilies(int modo) {
    // The option numbers are the family numbers.
    const std::array<QRadioButton*, 3> options = {Option1, Option2, Option3};
    // Options are numbered 1 to 3 like families. With modo 2, Option2 (length) turns yellow and
    // Options 1 and 3 white.
    for (int number = 1; number <= 3; ++number) {
        setOptionColour(options[static_cast<std::size_t>(number - 1)],
                        number == modo ? kChosen : kNotChosen);
    }
}

void frmConvert::cmdIzqA_Click() {
    arrow(1, Step::Previous);
}

void frmConvert::cmdDerA_Click() {
    arrow(1, Step::Next);
}

void frmConvert::cmdIzqB_Click() {
    arrow(2, Step::Previous);
}

void frmConvert::cmdDerB_Click() {
    arrow(2, Step::Next);
}

// Caja 1 stands for box A and 2 for box B, the same numbers that txtCajaA_GotFocus and
// txtCajaB_GotFocus store in state_.Caja.
void frmConvert::arrow(int caja, Step step) {
    readBoxes();
    stepUnit(state_, texts_, caja, step);
    showTexts();
}

void frmConvert::txtCajaA_GotFocus() {
    state_.Caja = 1;
}

void frmConvert::txtCajaB_GotFocus() {
    state_.Caja = 2;
}

void frmConvert::txtCajaA_KeyPress() {
    GoConvert();
}

void frmConvert::txtCajaB_KeyPress() {
    GoConvert();
}

// Enter in either box runs this same conversion. Only state_.Caja, set when a box took the focus,
// tells the two boxes apart.
void frmConvert::GoConvert() {
    readBoxes();
    zelmora::GoConvert(state_, texts_);
    showTexts();
}

// Each core call needs this copy first. Without it the core would work from the text last shown,
// not the text typed since.
void frmConvert::readBoxes() {
    texts_.txtCajaA = txtCajaA->text().toStdString();
    texts_.txtCajaB = txtCajaB->text().toStdString();
}

void frmConvert::showTexts() {
    // A box is written only when its text changes, so that the box being typed in keeps its
    // cursor and its undo history.
    for (auto [box, text] :
         {std::pair{txtCajaA, &texts_.txtCajaA}, std::pair{txtCajaB, &texts_.txtCajaB}}) {
        const QString shown = toQString(*text);
        if (box->text() != shown) {
            box->writeText(shown);
        }
    }
    lblUnidad1->setText(toQString(texts_.lblUnidad1Caption));
    lblUnidad1->setToolTip(toQString(texts_.lblUnidad1ToolTip));
    // A screen reader hears each box's unit through the box's accessible description, which
    // repeats its label's tooltip.
    txtCajaA->setAccessibleDescription(lblUnidad1->toolTip());
    lblUnidad2->setText(toQString(texts_.lblUnidad2Caption));
    lblUnidad2->setToolTip(toQString(texts_.lblUnidad2ToolTip));
    txtCajaB->setAccessibleDescription(lblUnidad2->toolTip());
    lblSafe->setText(toQString(texts_.lblSafe));
}

}  // namespace zelmora
