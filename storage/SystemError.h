#pragma once

#include <QString>

// The cause of a failed system call in the user's words.
namespace SystemError {

// The Italian description of an errno value.
QString text(int error);

} // namespace SystemError
