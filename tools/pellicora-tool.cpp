#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream(stderr) << "uso: pellicora-tool info|dump|append ALBUM.alb\n";
    return 2;
}
