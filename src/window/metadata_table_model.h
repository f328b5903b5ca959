/*
 * Declares the read-only table model over MetadataRow values; the Column enum fixes the column
 * order that data and headerData follow.
 */
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "app/picture_form.h"

namespace lumivo {

// The metadata table's rows: "Platzhalter", "Inhalt", "Tag-ID". Read-only.
class MetadataTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // ColumnCount counts the columns before it, so a new column goes before it and needs a case in
  // both data and headerData.
  enum Column { Placeholder = 0, Content = 1, TagId = 2, ColumnCount = 3 };

  explicit MetadataTableModel(QObject* parent = nullptr);

  void SetRows(std::vector<MetadataRow> rows);
  const std::vector<MetadataRow>& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  std::vector<MetadataRow> rows_;
};

}  // namespace lumivo
