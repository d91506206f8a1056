#pragma once

namespace UniversalDb {

// Which parts of a product CProductDataReg::Copy takes; also the copy-options check boxes.
enum UDMCopyOptionsFlags : unsigned {
    CopyReference = 0x002,
    CopyManufacturer = 0x004,
    CopyDescription = 0x008,
    CopyImage = 0x010, // left to the callers: pictures are files
    CopyPLData = 0x020,
    CopyValidation = 0x040,
    CopyAccessoryList = 0x080,
    CopyDocumentation = 0x100,
    CopyCertificate = 0x200,
    CopyElementType = 0x400,
    CopyAll = 0x7FE,
};

} // namespace UniversalDb
