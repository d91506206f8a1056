#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace UniversalDbUI {

// Writes a grid of the manager to a file and answers whether it was written.
using CsvWriter = std::function<bool(const QString& path, const QString& separator)>;

// The manager pages' CSV export: warns that the format loses information (only Yes goes on),
// asks for a file named after the active database, writes it with ";" between cells and says
// whether it was written; true when it was.
bool ExportGridToCSV(QWidget* parent, const CsvWriter& write);

} // namespace UniversalDbUI
