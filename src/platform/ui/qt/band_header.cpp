/*
 * A horizontal header that, when any column carries a band name under kBandRole, doubles its
 * height and paints a band row above the title row. Each section paints the whole span of its run
 * of adjacent visible columns sharing that band, clipped to its own width, then paints its own
 * title below. Without any band it paints as a plain header.
 */
#include "platform/ui/qt/band_header.h"

#include <QPainter>

#include "platform/ui/qt/grid_model.h"

namespace zavro::ui::qt {

BandHeader::BandHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(true);
  setHighlightSections(false);
}

QString BandHeader::bandOf(int logicalIndex) const {
  return model() ? model()->headerData(logicalIndex, Qt::Horizontal, kBandRole).toString() : QString();
}

bool BandHeader::hasBands() const {
  if (!model()) return false;
  for (int i = 0; i < count(); ++i)
    if (!bandOf(i).isEmpty()) return true;
  return false;
}

int BandHeader::titleRowHeight() const {
  // The base hint is one row tall; the sizeHint override doubles it, so this must call the base
  // class.
  return QHeaderView::sizeHint().height();
}

QSize BandHeader::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  if (hasBands()) size.setHeight(size.height() * 2);
  return size;
}

QRect BandHeader::bandRect(int logicalIndex) const {
  QString band = bandOf(logicalIndex);
  if (band.isEmpty() || isSectionHidden(logicalIndex)) return {};
  // Widen over the visible neighbours (in visual order) that carry the same band.
  int first = visualIndex(logicalIndex), last = first;
  auto sameBand = [&](int visual) {
    int logical = this->logicalIndex(visual);
    return logical >= 0 && !isSectionHidden(logical) && bandOf(logical) == band;
  };
  while (first > 0 && sameBand(first - 1)) --first;
  while (last + 1 < count() && sameBand(last + 1)) ++last;
  int left = sectionViewportPosition(this->logicalIndex(first));
  int right = sectionViewportPosition(this->logicalIndex(last)) + sectionSize(this->logicalIndex(last));
  // The band takes whatever height is left above one title row.
  return QRect(left, 0, right - left, height() - titleRowHeight());
}

void BandHeader::paintCell(QPainter* painter, const QRect& rect, const QString& text, Qt::Alignment align,
                           int logicalIndex) const {
  QStyleOptionHeader opt;
  initStyleOption(&opt);
  opt.rect = rect;
  opt.section = logicalIndex;
  opt.text = text;
  opt.textAlignment = align;
  opt.position = QStyleOptionHeader::Middle;
  // Save and restore keep the style's painter changes from leaking into the next cell.
  painter->save();
  style()->drawControl(QStyle::CE_Header, &opt, painter, this);
  painter->restore();
}

void BandHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (!hasBands()) {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    return;
  }
  QString title = model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
  auto align =
      model()->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
  QRect band = bandRect(logicalIndex);
  // A column without a band gets a full-height title cell.
  if (band.isEmpty()) {
    paintCell(painter, rect, title, align, logicalIndex);
    return;
  }
  // The band is painted whole by each of its columns; the clip keeps it to the
  // column being painted, so neighbours draw one seamless band.
  painter->save();
  painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), band.height()), Qt::IntersectClip);
  // The band rect uses viewport x positions like rect, so the clip cuts it to exactly this column.
  paintCell(painter, QRect(band.left(), rect.top(), band.width(), band.height()), bandOf(logicalIndex),
            Qt::AlignCenter, logicalIndex);
  painter->restore();
  paintCell(painter,
            QRect(rect.left(), rect.top() + band.height(), rect.width(), rect.height() - band.height()),
            title, align, logicalIndex);
}

}  // namespace zavro::ui::qt
