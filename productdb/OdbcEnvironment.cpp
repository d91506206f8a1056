#include "productdb/OdbcEnvironment.h"

#include "platform/LazyOdbc.h"

#include <algorithm>

namespace {
constexpr SQLSMALLINT FirstBufferLength = 256;

QString fromWide(const std::vector<SQLWCHAR>& buffer, SQLSMALLINT length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data()), std::max<SQLSMALLINT>(length, 0));
}
} // namespace

OdbcEnvironment::OdbcEnvironment(int odbcVersion)
    : m_handle(OdbcHandle::Environment, nullptr)
{
    m_valid = m_handle.IsValid()
        && SQL_SUCCEEDED(LazyOdbc::SQLSetEnvAttr(m_handle.Get(), SQL_ATTR_ODBC_VERSION,
                                       reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(odbcVersion)), 0));
}

std::vector<std::pair<QString, QString>> OdbcEnvironment::Drivers() const
{
    std::vector<std::pair<QString, QString>> drivers;
    if (!m_valid)
        return drivers;
    std::vector<SQLWCHAR> description(FirstBufferLength), attributes(FirstBufferLength);
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    for (;;) {
        SQLSMALLINT descriptionLength = 0, attributesLength = 0;
        const SQLRETURN result = LazyOdbc::SQLDriversW(m_handle.Get(), direction, description.data(), SQLSMALLINT(description.size()),
                                             &descriptionLength, attributes.data(), SQLSMALLINT(attributes.size()),
                                             &attributesLength);
        if (!SQL_SUCCEEDED(result))
            break;
        // The manager moves on even when a text did not fit: walk back to this driver with
        // buffers large enough for it.
        if (descriptionLength >= SQLSMALLINT(description.size()) || attributesLength >= SQLSMALLINT(attributes.size())) {
            description.resize(std::max<size_t>(description.size(), descriptionLength + 1));
            attributes.resize(std::max<size_t>(attributes.size(), attributesLength + 1));
            const size_t index = drivers.size();
            LazyOdbc::SQLDriversW(m_handle.Get(), SQL_FETCH_FIRST, nullptr, 0, nullptr, nullptr, 0, nullptr);
            for (size_t skipped = 1; skipped < index; ++skipped)
                LazyOdbc::SQLDriversW(m_handle.Get(), SQL_FETCH_NEXT, nullptr, 0, nullptr, nullptr, 0, nullptr);
            direction = index == 0 ? SQL_FETCH_FIRST : SQL_FETCH_NEXT;
            continue;
        }
        drivers.emplace_back(fromWide(description, descriptionLength), fromWide(attributes, attributesLength));
        direction = SQL_FETCH_NEXT;
    }
    return drivers;
}
