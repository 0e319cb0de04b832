#pragma once
// A grid header with bands: when any column has a band, the header has two rows;
// each band caption spans its neighbouring columns of the same band in the upper
// row, their titles sit in the lower row, and a column without a band shows its
// title over both rows. Bands come from the model's kBandRole header data.

#include <QHeaderView>

namespace zavro::ui::qt {

class BandHeader : public QHeaderView {
 public:
  explicit BandHeader(QWidget* parent);

  bool hasBands() const;
  QString bandOf(int logicalIndex) const;
  // The band's whole area (in header coordinates) over the column; empty if none.
  QRect bandRect(int logicalIndex) const;

  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  int titleRowHeight() const;
  void paintCell(QPainter* painter, const QRect& rect, const QString& text, Qt::Alignment align,
                 int logicalIndex) const;
};

}  // namespace zavro::ui::qt
