#pragma once

#include <QLoggingCategory>

// One category a subsystem. The windows show the design's words; the cause of a failure
// (the path, the system's explanation) goes here, as information: quiet unless switched on,
// for instance with QT_LOGGING_RULES="pellicora.*.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcStorage)
Q_DECLARE_LOGGING_CATEGORY(lcSecurity)
Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)
Q_DECLARE_LOGGING_CATEGORY(lcEditor)
Q_DECLARE_LOGGING_CATEGORY(lcSearch)
Q_DECLARE_LOGGING_CATEGORY(lcOutputs)
Q_DECLARE_LOGGING_CATEGORY(lcReport)
Q_DECLARE_LOGGING_CATEGORY(lcOverview)
