// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The channel's page: its blocks and its MTTFd.
class CChannelDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CChannelDlg(QWidget* parent = nullptr);
};
