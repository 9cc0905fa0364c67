#pragma once

#include <QRectF>
#include <array>
#include <vector>

#include "app/PlacedWindow.h"
#include "app/WorldVerdict.h"
#include "balance/WorldStatistics.h"
#include "board/WorldBoard.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QScrollArea;
class QTableWidget;
class QVBoxLayout;

namespace hexwright {

// The "World Statistics" window: the fairness figures of the current world
// at a glance. A row per resource with its pips as a bar, the other figures
// below, the best corners and unfair harbours by what players see there, a
// key to the balance marks, and the verdict. It stays open beside the main
// dialog and follows every new world.
class CStatisticsDlg : public CPlacedWindow {
    Q_OBJECT

public:
    explicit CStatisticsDlg(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The size that shows every figure, as far as the screen has room; the
    // rest scrolls.
    void FitToContent();

    void ShowStatistics(const CWorldBoard& board, const WorldStatistics& statistics,
                        const WorldVerdict& verdict);
    // While a build runs: no figures of a world that is not there yet.
    void ShowBuilding() override;

    // What the window shows, for tests and for reading aloud.
    QString ResourceRowText(int resource) const;
    QString FiguresText() const;
    QString VerdictText() const;
    QListWidget* PlacesList() const { return places_; }
    // A row of the seat table: seat, pips and corners, separated by spaces.
    QString SeatRowText(int seat) const;
    int SeatRows() const;

signals:
    // The pointer is over a row of the places list or of the opening: light
    // those places on the board (canvas coordinates); none when it leaves.
    void PlacesHovered(const std::vector<QRectF>& canvasAreas);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateResourceTable(QVBoxLayout* layout);
    void CreateFigures(QVBoxLayout* layout);
    void CreateMarksKey(QVBoxLayout* layout);
    void ShowVerdict(const WorldVerdict& verdict);
    void ShowSeats(const CWorldBoard& board, const WorldStatistics& statistics);
    // Lights the opening's corners under the pointer: the one of a corner
    // cell, both of a seat's other cells.
    void LightSeat(int row, int column);

    struct ResourceRow {
        std::array<QLabel*, 5> figures{};  // hexes, chips, pips, red, largest group
        QProgressBar* pipsBar = nullptr;
    };
    std::array<ResourceRow, kResourceCount> rows_{};
    // Pip spread, best corner, neighbouring chips, unfair harbours.
    std::array<QLabel*, 4> figures_{};
    QListWidget* places_ = nullptr;
    std::vector<QRectF> placeAreas_;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QLabel* verdict_ = nullptr;
    // The opening: a row per seat with its two corners.
    QTableWidget* seats_ = nullptr;
    std::vector<std::vector<QRectF>> seatAreas_;
    QLabel* seatSpread_ = nullptr;
};

}  // namespace hexwright
