#pragma once

#include <QByteArray>
#include <QString>

// One file that exists only as bytes in memory, offered on a drag or the clipboard. The record
// points at the caller's buffers; they must stay alive until the data has been cached.
class VirtualFileData
{
public:
    void SetSize(unsigned size) { m_size = size; }
    void SetData(const void* data, unsigned size)
    {
        m_data = data;
        m_size = size;
    }
    // The string's bytes without a terminator.
    void SetString(const QByteArray& text) { SetData(text.constData(), unsigned(text.size())); }
    void SetBOM(const void* bom, unsigned size)
    {
        m_bom = bom;
        m_bomSize = size;
    }
    void SetBOM(const QByteArray& bom) { SetBOM(bom.constData(), unsigned(bom.size())); }
    void SetFileName(const QString& name) { m_fileName = name; }

    const void* GetData() const { return m_data; }
    unsigned GetDataSize() const { return m_size; }
    const void* GetBOM() const { return m_bom; }
    unsigned GetBOMSize() const { return m_bomSize; }
    const QString& GetFileName() const { return m_fileName; }
    unsigned GetTotalSize() const { return m_size + m_bomSize; }
    // The byte order mark followed by the data: the file's contents.
    QByteArray Contents() const;

private:
    unsigned m_size = 0;
    unsigned m_bomSize = 0;
    QString m_fileName;
    const void* m_data = nullptr;
    const void* m_bom = nullptr;
};
