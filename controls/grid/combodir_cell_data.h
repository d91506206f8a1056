#pragma once

#include "controls/grid/combo_cell_data_base.h"

namespace CustomUICtrls {

// Attributes of the entries a folder listing shows.
enum DirListAttr : quint32
{
    DDL_READWRITE = 0x0,
    DDL_READONLY = 0x1,
    DDL_HIDDEN = 0x2,
    DDL_SYSTEM = 0x4,
    DDL_DIRECTORY = 0x10,
    DDL_ARCHIVE = 0x20,
    DDL_DRIVES = 0x4000,
    // Only the entries of the attributes given, no plain files.
    DDL_EXCLUSIVE = 0x8000,
};

// A cell whose editor lists a folder: the path holds a wildcard, as "pictures/*.png".
class combodir_cell_data : public combo_cell_data_base
{
public:
    combodir_cell_data();
    // A null path leaves the path empty and the attributes at their default.
    combodir_cell_data(const QString& path, quint32 style, quint32 attributes);

    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point, CTableCtrl* table) override;
    base_cell_table* clone() const override { return new combodir_cell_data(*this); }

    // A null path changes nothing.
    void SetPathToList(const QString& path, quint32 attributes);
    QString GetPath() const { return m_path; }
    quint32 GetDirAttributes() const { return m_dirAttr; }

protected:
    QString m_path;
    quint32 m_dirAttr = DDL_ARCHIVE;
};

} // namespace CustomUICtrls
