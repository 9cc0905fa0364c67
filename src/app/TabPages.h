#pragma once

#include <QList>
#include <QWidget>
#include <span>
#include <utility>

#include "app/DialogTemplates.h"
#include "app/DialogUnits.h"
#include "settings/ControlModels.h"

class QComboBox;

namespace hexwright {

// A configuration page: a borderless child laid over the tab control's display
// area, holding the labels and drop-down lists of its template. It paints no
// background of its own and has no keyboard rules of its own: the main
// dialog's accelerators and its Enter and Escape rule apply inside it.
class CTabPage : public QWidget {
    Q_OBJECT

public:
    ControlPage Page() const { return page_; }
    // The page's lists in template order.
    const QList<QComboBox*>& Lists() const { return lists_; }
    // Gives the labels their texts in the window's language.
    void Retranslate();

protected:
    CTabPage(ControlPage page, std::span<const DialogItem> items, const CDialogUnits& units);

private:
    ControlPage page_;
    const CDialogUnits& units_;
    QList<QComboBox*> lists_;
    // Every control of the template, beside its item.
    QList<std::pair<QWidget*, const DialogItem*>> controls_;
};

// The Sets page: how many sets of each edition are at hand.
class CSetsTab : public CTabPage {
    Q_OBJECT
public:
    explicit CSetsTab(const CDialogUnits& units);
};

// The Land Pool page: the seven land tile counts.
class CLandPoolTab : public CTabPage {
    Q_OBJECT
public:
    explicit CLandPoolTab(const CDialogUnits& units);
};

// The Number Pool page: the ten number chip counts.
class CNumberPoolTab : public CTabPage {
    Q_OBJECT
public:
    explicit CNumberPoolTab(const CDialogUnits& units);
};

// The Port Pool page: the six port counts.
class CPortPoolTab : public CTabPage {
    Q_OBJECT
public:
    explicit CPortPoolTab(const CDialogUnits& units);
};

}  // namespace hexwright
