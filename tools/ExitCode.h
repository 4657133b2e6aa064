#pragma once

// The exit codes of pellicora-tool.
enum ExitCode
{
    Done = 0,
    Failed = 1,
    WrongUse = 2,
    OutOfMemory = 2
};
