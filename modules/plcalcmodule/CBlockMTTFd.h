// STUB-UNTIL-MERGED
#pragma once

#include <QWidget>

// The block's MTTFd page: from its elements or entered, with fault exclusion and period.
class CBlockMTTFd : public QWidget
{
    Q_OBJECT
public:
    explicit CBlockMTTFd(QWidget* parent = nullptr);
};
