#pragma once

#include "document/ProgramError.h"

namespace zarn {

// A file could not be opened, read or written.
class FileError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// A text is not a whole number, or a list has fewer items than the rule takes.
class ConversionError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

} // namespace zarn
