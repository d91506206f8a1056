#pragma once

#include "platform/TaskDialogRequest.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <cstdint>

class QWidget;

// Free helpers every subsystem calls: identifiers, processes, display, texts and values,
// system facts and the option question. They keep no state; failures come back as the
// documented value and never as an exception.

// ---- identifiers
bool IsNullGUID(const QUuid& guid);
QUuid CreateNewGuid();
// The short identifier text stored in names and files: "%04x-%02x-%02x-%02x%02x-%02x...".
QString GUIDToText(const QUuid& guid);

// ---- processes and display
// Looks a process up by executable file name, ignoring case. With childrenOnly only a
// child of this process matches; processId may then be null.
bool FindRunningProcess(const QString& exeName, bool childrenOnly, qint64* processId);
// Waits up to timeoutMs (negative: forever). Linux only hands the exit code of a child
// to its parent, so any other process gives false. A signal's death reads as 128 + signal.
bool WaitForProcessExit(qint64 processId, int timeoutMs, int& exitCode);
// Size of the primary screen's work area; false without a screen.
bool GetDesktopMonitorSize(QSize& size);
// Logical dots per inch as a whole percentage of 96, divided by 100 (120 dpi give 1.25).
double GetScreenScaleFactor();
double ScaleFactorForDpi(double dotsPerInch);

// ---- texts, errors and values
QString GetSystemErrorText(int errorCode);
// No Linux library carries a message table, so only the system's text can be found.
QString GetErrorTextFromModule(int errorCode);
bool TextMatches(const QString& text, const QString& pattern, bool caseSensitive, bool wholeText);
bool StringArrayContains(const QString& text, const QStringList& array);
// Local time of a time_t value formatted by strftime directives; "<ERROR>" on failure.
QString TimeToText(qint64 time, const char* format);
// A database value: invalid (null), QDate/QDateTime, QByteArray (raw bytes), bool, uchar,
// short, int (the 32-bit long), float, double or QString. Narrow text is decoded to a
// QString where it is read, so a QByteArray always means raw bytes.
int32_t DBVariantToLong(const QVariant& value);
QString DBVariantToString(const QVariant& value);
// The list of unsigned 32-bit numbers a caller hands to another component in one value.
QVariant MakeSafeArrayOfULong(const QList<quint32>& values);

// ---- system facts
// Same numbering as the Windows name formats the callers were written against.
enum ComputerNameFormat : int {
    ComputerNameNetBIOS = 0,
    ComputerNameDnsHostname = 1,
    ComputerNameDnsDomain = 2,
    ComputerNameDnsFullyQualified = 3,
    ComputerNamePhysicalNetBIOS = 4,
    ComputerNamePhysicalDnsHostname = 5,
    ComputerNamePhysicalDnsDomain = 6,
    ComputerNamePhysicalDnsFullyQualified = 7,
};

bool IsWindowsHomeEdition();
QString GetComputerNameText(ComputerNameFormat format);
QString GetComputerDnsDomainName();
// The first IPv4 address of the host (host byte order, 127.0.0.1 is 0x7F000001).
bool IsHostResolvable(const QString& hostName, quint32& ipv4Address);

// ---- option question
// The application's task dialog: the button pressed and the chosen option (1024 + index);
// -1 when there are no options or no application to ask.
int ShowTaskDialog(QWidget* parent, int& selectedOption, const TaskDialogRequest& request);
