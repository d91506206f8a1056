#pragma once

// The interface bitmaps of the catalog dialogs' buttons, shared so that the dialogs look alike
// and the names do not clash in a unity batch.
namespace ESDCatalogData::DialogPictures {

constexpr int Add = 225;
constexpr int Delete = 226;
constexpr int Ok = 228;
constexpr int Cancel = 229;
constexpr int DeleteAll = 401;
constexpr int Documentation = 1040;
constexpr int Library = 252;

} // namespace ESDCatalogData::DialogPictures
