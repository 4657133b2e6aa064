#pragma once

#include <QString>
#include <stdexcept>

// The printer or the PDF file did not take the pages; says which one, for the user.
class PrintError : public std::runtime_error
{
public:
    explicit PrintError(const QString& what) : std::runtime_error(what.toStdString()) {}
};
