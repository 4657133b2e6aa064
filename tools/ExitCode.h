#pragma once

// The exit codes of pellicora-tool.
enum ExitCode
{
    Done = 0,
    Failed = 1,
    WrongUse = 2,
    OutOfMemory = 2,
    // A file command wrote nothing: any earlier output file is as it was.
    NothingWritten = 2
};
