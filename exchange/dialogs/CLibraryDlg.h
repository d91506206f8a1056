#pragma once

#include "services/IAppInterface.h"
#include "exchange/sistema_library/PathIsNetworkPath.h"
#include "exchange/sistema_library/SistemaLibraryReader.h"
#include "exchange/sistema_library/SistemaQueries.h"
#include "plcalc/Subsistema.h"

#include <QByteArray>
#include <QDialog>
#include <QIcon>
#include <QStringList>
#include <functional>
#include <map>

class FirebirdStatement;
class IBPPDb;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class SistemaRead;

namespace CustomUICtrls {
class CColorListCtrl;
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls

// The browser of SISTEMA component libraries: the user opens library files, lists a library's
// subsystems, free blocks or free elements as a tree, sees the columns of the chosen row, and
// OK copies the chosen item into the result member of the level the caller asked for.
class CLibraryDlg : public QDialog
{
    Q_OBJECT

public:
    // The data of one tree item: its kind and the key of the library row behind it (a
    // channel item carries its subsystem's key).
    struct SistemaNodeData
    {
        int nType = 0;
        QByteArray strOid;
    };
    enum NodeKind
    {
        ChannelNode = 6,
        TestChannelNode = 7,
        SubsystemNode = 8,
        BlockNode = 9,
        ElementNode = 10,
    };
    static constexpr quint8 NoLevel = 0xFF;

    explicit CLibraryDlg(QWidget* parent = nullptr);
    ~CLibraryDlg() override;

    // Not owned: the application's library object, through which every file is opened.
    void SetLibrary(IBPPDb& library);
    // The caller's target kind (2, 3 or 8 a subsystem, 6 a block, 9 an element) sets the
    // level taken on OK; any other kind answers 0 and changes nothing. The filter chooses
    // which subsystems are listed.
    int SetDataFilter(quint8 kind, SistemaQueries::SubsystemFilter filter = SistemaQueries::SubsystemFilter::All);
    // How the file system of a chosen library is told; the mount table unless set.
    void SetFileSystemType(FileSystemTypeOf typeOf) { m_fileSystemType = std::move(typeOf); }

    // Runs the dialog; IDOK or IDCANCEL.
    int DoModal();

    // A library on a local disk attached and its metadata accepted: 1.
    int OpenLibrary(const QString& path);

    void PopulateSubsystems();
    // Without a parent the whole tree becomes the blocks of no channel; with one, the blocks
    // of the channel of that key are appended under it.
    void PopulateBlocks(QTreeWidgetItem* parent, const QByteArray& channelOid = {});
    // The same for elements, under a block item.
    void PopulateElements(QTreeWidgetItem* parent, const QByteArray& blockOid = {});

    // The columns of the item's row; null empties the list.
    void DisplayInfo(const SistemaNodeData* node);
    const SistemaNodeData* GetNodeData(QTreeWidgetItem* item) const;
    static const AliasDataTab* GetDataForField(const QString& column, const std::map<QString, AliasDataTab>* aliases);
    QString GetTechDesc(const QString& code) const;
    QString Getdet(const QString& code) const;

    int FillElementData(QByteArray oid, PerformanceLevelCalculation::BElement* element);

    PerformanceLevelCalculation::Subsistema m_subsystem;
    PerformanceLevelCalculation::Bloque m_block;
    PerformanceLevelCalculation::BElement m_element;

private:
    void OnInitDialog();
    static int CatstrToCode(const QByteArray& cat);
    void FillData();
    void PrepareListHeaders();
    void TranslateStaticCtrls();
    void InitializeImageList();
    int FillSubsystemData(QByteArray oid, PerformanceLevelCalculation::Subsistema* subsystem);
    int FillBlockData(QByteArray oid, PerformanceLevelCalculation::Bloque* block);

    void OnBnClickedOpenlib();
    void OnCbnSelchangeCbloadtype();
    void OnLvnItemActivateList1(int row);
    void OnBnClickedOpenlib2();
    void OnNMClickList1();
    void OnTvnSelchangedTreedb();
    void OnBnClickedOk();

    // One level of the tree: its rows under a parent row and those of no parent, the text of
    // a row without a name, and the level listed under each row.
    struct RowLevel
    {
        const char* ofParent;
        const char* ofNone;
        const QString& unnamed;
        const QIcon& image;
        int kind;
        void (CLibraryDlg::*children)(QTreeWidgetItem*, const QByteArray&);
    };
    // Without a parent the rows of no parent become the whole tree.
    void listRows(QTreeWidgetItem* parent, const RowLevel& level, const QByteArray& parentOid);
    void clearTree();
    QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const QString& text, const QIcon& image, int kind,
                             const QByteArray& oid);
    // A listing that fails shows the client's message and keeps what it listed.
    void listSafely(const std::function<void(SistemaRead&)>& listing);
    void showSubsystemChannels(SistemaRead& read, QTreeWidgetItem* item, const QByteArray& oid, int category);
    QString valueText(FirebirdStatement& row, int kind, int column, const QByteArray& name);
    void listLibrary();
    bool libraryReady() const;

    QIcon m_nImgChannel;
    QIcon m_nImgTestChannel;
    QIcon m_nImgSubsystem;
    QIcon m_nImgBlock;
    QIcon m_nImgElement;
    IBPPDb* m_pLibrary = nullptr;
    QStringList m_arrLoadTypeNames;
    quint8 m_nDataFilter = NoLevel;
    QTreeWidget* m_treeDb = nullptr;
    CustomUICtrls::CListCtrlEx* m_listLibraries = nullptr;
    QComboBox* m_cbLoadType = nullptr;
    QString m_strYes;
    QString m_strNo;
    SistemaQueries::SubsystemFilter m_strDataFilter = SistemaQueries::SubsystemFilter::All;
    std::map<QString, int> m_mapTechIds;
    std::map<QString, QString> m_mapTechDesc;
    std::map<QString, QString> m_mapDetermination;
    std::map<QTreeWidgetItem*, SistemaNodeData> m_mapNodeData;
    std::map<QString, AliasDataTab> m_mapAliasComponents;
    std::map<QString, AliasDataTab> m_mapAliasBlocks;
    std::map<QString, AliasDataTab> m_mapAliasElements;
    CustomUICtrls::CMFCButtonEx* m_btnClose = nullptr;
    CustomUICtrls::CMFCButtonEx* m_btnOpen = nullptr;
    CustomUICtrls::CMFCButtonEx* m_btnCancel = nullptr;
    CustomUICtrls::CMFCButtonEx* m_btnOk = nullptr;
    QString m_strUnknownBlock;
    QString m_strUnknownElement;
    CustomUICtrls::CColorListCtrl* m_listData = nullptr;
    SistemaLibraryReader m_reader;
    FileSystemTypeOf m_fileSystemType = MountedFileSystemType;
};
