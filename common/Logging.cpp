/*
 * Defines the logging categories the header declares, one for each subsystem, under "pellicora.".
 * QtWarningMsg lets each category show warnings and worse by default, so their info messages stay
 * quiet until logging rules enable them.
 */
#include "common/Logging.h"

Q_LOGGING_CATEGORY(lcStorage, "pellicora.storage", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSecurity, "pellicora.security", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCatalogue, "pellicora.catalogue", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEditor, "pellicora.editor", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSearch, "pellicora.search", QtWarningMsg)
Q_LOGGING_CATEGORY(lcOutputs, "pellicora.outputs", QtWarningMsg)
Q_LOGGING_CATEGORY(lcReport, "pellicora.report", QtWarningMsg)
Q_LOGGING_CATEGORY(lcOverview, "pellicora.overview", QtWarningMsg)
