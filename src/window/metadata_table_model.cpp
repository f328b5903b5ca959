/*
 * Shows a list of MetadataRow values as a flat, read-only three-column table. SetRows replaces the
 * whole list inside a model reset, so views reload every row and drop their indexes into the old
 * list.
 */
#include "window/metadata_table_model.h"

namespace lumivo {

MetadataTableModel::MetadataTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void MetadataTableModel::SetRows(std::vector<MetadataRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int MetadataTableModel::rowCount(const QModelIndex& parent) const {
  // Only the invisible root has children, which keeps the table flat.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MetadataTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant MetadataTableModel::data(const QModelIndex& index, int role) const {
  // A row past the end gives an empty value instead of an out-of-range read; only display text is
  // served.
  if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
  const MetadataRow& row = rows_[static_cast<std::size_t>(index.row())];
  switch (index.column()) {
    case Placeholder:
      // fromStdString reads each cell's bytes as UTF-8.
      return QString::fromStdString(row.placeholder);
    case Content:
      return QString::fromStdString(row.content);
    case TagId:
      return QString::fromStdString(row.tag_id);
    default:
      return {};
  }
}

QVariant MetadataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Rows carry no numbers: their header is only the handle to change a row's height.
  if (orientation == Qt::Vertical) return QString();
  switch (section) {
    case Placeholder:
      return tr("Platzhalter");
    case Content:
      return tr("Inhalt");
    case TagId:
      return tr("Tag-ID");
    default:
      return {};
  }
}

}  // namespace lumivo
