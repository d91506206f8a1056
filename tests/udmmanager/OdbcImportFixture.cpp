#include "OdbcImportFixture.h"

const OdbcDriverConfig& OdbcImportFixture::drivers()
{
    static const OdbcDriverConfig config({SQLiteDriver, BrokenDriver}, SQLiteDriver);
    return config;
}

namespace {
// The driver manager reads its driver list once per process, at the first call any test makes,
// and a dialog that lists the drivers as it opens is enough: were the list put in place by the
// import tests only, a test run before them would leave the manager with the machine's drivers.
[[maybe_unused]] const bool driversInPlaceBeforeTheFirstTest = (OdbcImportFixture::drivers(), true);
} // namespace
