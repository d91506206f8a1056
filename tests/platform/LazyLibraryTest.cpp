#include "TraceRecorder.h"
#include "lazylibrary/LazyTestLibrary.h"
#include "platform/CLazyLibrary.h"
#include "platform/LazyCurl.h"
#include "platform/LazyFirebird.h"
#include "platform/LazyLdap.h"
#include "platform/LazyOdbc.h"
#include "platform/LazySecret.h"
#include "platform/LazyXlsxWriter.h"
#include "productdb/FirebirdException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

const QString TestLibraryFile = QStringLiteral(QENTAR_LAZY_TEST_LIBRARY);

// The library the functions of a case call: opened afresh for each, so that what it reports
// once is reported again in a repeated run.
std::optional<CLazyLibrary>& caseLibrarySlot()
{
    static std::optional<CLazyLibrary> library;
    return library;
}

CLazyLibrary& caseLibrary()
{
    return *caseLibrarySlot();
}

// How often a trace line holds all the pieces.
long linesHolding(const QStringList& pieces)
{
    return std::count_if(TraceRecorder::lines().cbegin(), TraceRecorder::lines().cend(), [&](const QString& line) {
        return std::all_of(pieces.cbegin(), pieces.cend(), [&](const QString& piece) { return line.contains(piece); });
    });
}

} // namespace

TEST(LazyLibraryTest, CallsReachTheLibraryWithTheirArgumentsAndFurtherOnes)
{
    caseLibrarySlot().emplace(TestLibraryFile);
    const CLazyFunction<decltype(&::lazy_test_add)> add{caseLibrary, "lazy_test_add"};
    const CLazyFunction<decltype(&::lazy_test_sum)> sum{caseLibrary, "lazy_test_sum", -1};
    const TraceRecorder trace;
    EXPECT_EQ(add(2, 40), 42);
    EXPECT_EQ(add(-7, 3), -4);
    EXPECT_EQ(sum(3, 1L, 20L, 300L), 321L);
    EXPECT_EQ(sum(0), 0L);
    EXPECT_TRUE(TraceRecorder::lines().isEmpty()) << TraceRecorder::lines().join(u'\n').toStdString();
}

TEST(LazyLibraryTest, AMissingLibraryOrFunctionIsReportedOnceAndTheCallAnswersItsFailure)
{
    struct Case
    {
        QString file;
        const char* name;
        QStringList reported;
        long reports;
    };
    const Case cases[] = {
        // The library is looked for once, by both functions.
        {QStringLiteral("libqentar-no-such-library.so.7"), "lazy_test_add",
         {"Error loading library: libqentar-no-such-library.so.7"}, 1},
        // Each function is looked for once.
        {TestLibraryFile, "lazy_test_missing", {"Error loading library: ", "LazyTestLibrary", "lazy_test_missing is missing"}, 2},
    };
    for (const Case& each : cases) {
        const TraceRecorder trace;
        caseLibrarySlot().emplace(each.file);
        const CLazyFunction<int (*)(int, int)> byValue{caseLibrary, each.name, -5};
        int fallbackCalls = 0;
        static int* calls = nullptr;
        calls = &fallbackCalls;
        const CLazyFunction<int (*)(int, int)> byFallback{caseLibrary, each.name, [](int left, int right) {
                                                               ++*calls;
                                                               return left * right;
                                                           }};
        EXPECT_EQ(byValue(1, 2), -5) << each.name;
        EXPECT_EQ(byValue(3, 4), -5) << each.name;
        EXPECT_EQ(byFallback(6, 7), 42) << each.name;
        EXPECT_EQ(fallbackCalls, 1);
        EXPECT_EQ(linesHolding(each.reported), each.reports)
            << TraceRecorder::lines().join(u'\n').toStdString();
    }
}

TEST(LazyLibraryDeathTest, ACallWithoutAFailureOfItsOwnEndsTheProgramNamingLibraryAndFunction)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    caseLibrarySlot().emplace(TestLibraryFile);
    const CLazyFunction<decltype(&::lazy_test_missing)> missing{caseLibrary, "lazy_test_missing"};
    EXPECT_DEATH(missing(1), "LazyTestLibrary.*: lazy_test_missing cannot be called");
}

TEST(LazyLibraryTest, TheProgramsOptionalLibrariesOpenByTheNamesTheBuildFound)
{
    struct Case
    {
        CLazyLibrary& library;
        const char* function;
    };
    const Case cases[] = {
        {LazyCurl::Library(), "curl_easy_init"},         {LazyLdap::Library(), "ldap_initialize"},
        {LazyLdap::LberLibrary(), "ber_free"},           {LazyFirebird::Library(), "isc_attach_database"},
        {LazyOdbc::Library(), "SQLAllocHandle"},         {LazySecret::Library(), "secret_password_free"},
        {LazyXlsxWriter::Library(), "workbook_new_opt"},
    };
    const TraceRecorder trace;
    for (const Case& each : cases) {
        EXPECT_TRUE(each.library.FileName().contains(QLatin1String(".so."))) << each.library.FileName().toStdString();
        EXPECT_NE(each.library.Resolve(each.function), nullptr) << each.function;
    }
    EXPECT_TRUE(TraceRecorder::lines().isEmpty()) << TraceRecorder::lines().join(u'\n').toStdString();
}

TEST(LazyLibraryTest, CurlOptionsAndAnswersGoAsTheirTypeClassSays)
{
    CURL* curl = LazyCurl::curl_easy_init();
    ASSERT_NE(curl, nullptr);
    struct Case
    {
        CURLcode (*set)(CURL*);
        CURLcode expected;
    };
    const Case cases[] = {
        {[](CURL* c) { return LazyCurl::curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 5); }, CURLE_OK},
        {[](CURL* c) { return LazyCurl::curl_easy_setopt(c, CURLOPT_URL, "http://127.0.0.1:9/"); }, CURLE_OK},
        {[](CURL* c) { return LazyCurl::curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(1) << 40); }, CURLE_OK},
        // A number where an address belongs, an address where a number belongs: refused before libcurl reads them.
        {[](CURL* c) { return LazyCurl::curl_easy_setopt(c, CURLOPT_URL, 5L); }, CURLE_BAD_FUNCTION_ARGUMENT},
        {[](CURL* c) { return LazyCurl::curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, "5"); }, CURLE_BAD_FUNCTION_ARGUMENT},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].set(curl), cases[i].expected) << i;
    char* url = nullptr;
    EXPECT_EQ(LazyCurl::curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &url), CURLE_OK);
    EXPECT_STREQ(url, "http://127.0.0.1:9/");
    long code = -1;
    EXPECT_EQ(LazyCurl::curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &code), CURLE_BAD_FUNCTION_ARGUMENT);
    EXPECT_EQ(code, -1);
    LazyCurl::curl_easy_cleanup(curl);
}

TEST(LazyLibraryTest, ClientsThatDoNotLoadFailAsTheirLibrariesFail)
{
    // Firebird: the status record holds one error, which the text call tells, then stops.
    ISC_STATUS_ARRAY status;
    std::fill(std::begin(status), std::end(status), ISC_STATUS(0x5555));
    EXPECT_EQ(LazyFirebird::Unavailable(status, nullptr), isc_unavailable);
    // The client, which loads here, tells that record as its own.
    try {
        FirebirdException::throwOnError(status);
        ADD_FAILURE() << "no error was thrown";
    } catch (const FirebirdException& error) {
        EXPECT_EQ(error.text(), QStringLiteral("unavailable database"));
    }
    char text[128];
    const ISC_STATUS* cursor = status;
    EXPECT_GT(LazyFirebird::UnavailableText(text, sizeof text, &cursor), 0);
    EXPECT_STREQ(text, "unavailable database (the Firebird client library could not be loaded)");
    EXPECT_EQ(LazyFirebird::UnavailableText(text, sizeof text, &cursor), 0);
    // The keyring: an error naming the library, which the store traces and then keeps secrets for the run.
    GError* error = nullptr;
    LazySecret::setUnavailable(&error);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(QString::fromUtf8(error->message), LazySecret::Library().FileName() + QStringLiteral(" could not be loaded"));
    g_error_free(error);
}
