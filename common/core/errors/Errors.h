#pragma once
// The exception classes of the system. Range and overflow checks that the
// original runtime made on every index and narrowing raise these, with the
// runtime's own message texts, so users see the same words in every report.

#include <stdexcept>
#include <string>

// Base of every exception the system raises itself.
class EStarhold_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index or a narrowing assignment outside its type's range.
class ERange_Error : public EStarhold_Error {
public:
    ERange_Error() : EStarhold_Error("Range check error") {}
};

// A signed or unsigned integer operation whose result does not fit.
class EInt_Overflow : public EStarhold_Error {
public:
    EInt_Overflow() : EStarhold_Error("Integer overflow") {}
};

// A text that is not a number where a number was asked for.
class EConvert_Error : public EStarhold_Error {
public:
    using EStarhold_Error::EStarhold_Error;
};

// A file that cannot be opened, read or written.
class EFile_Error : public EStarhold_Error {
public:
    using EStarhold_Error::EStarhold_Error;
};

// A saved-value stream that does not hold the value being read.
class ERead_Error : public EStarhold_Error {
public:
    using EStarhold_Error::EStarhold_Error;
};
