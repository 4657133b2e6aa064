#pragma once

#include <QString>
#include <stdexcept>

// The one error the storage layer raises: says what failed, on which file.
class IoError : public std::runtime_error
{
public:
    explicit IoError(const QString& what) : std::runtime_error(what.toStdString()) {}
};
