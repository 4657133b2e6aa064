#pragma once

#include <QString>
#include <stdexcept>

// A stored form that cannot be deciphered: the password store holds something no password
// produces.
class CryptError : public std::runtime_error
{
public:
    explicit CryptError(const QString& what) : std::runtime_error(what.toStdString()) {}
};
