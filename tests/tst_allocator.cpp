// The allocator settings the guide starts with really take effect: at most two arenas
// however many threads allocate. (The settings were once compiled out unnoticed, and the
// guide ran with sixteen arenas, each keeping the holes its threads left.)
#include "platform/Allocator.h"

#include <QtTest>

#include <malloc.h>

#include <thread>
#include <vector>

namespace {

// The allocator's own account of itself.
QByteArray mallocInfo()
{
    char* text = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&text, &size);
    malloc_info(0, stream);
    std::fclose(stream);
    const QByteArray info(text, qsizetype(size));
    std::free(text);
    return info;
}

} // namespace

class AllocatorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
#if !defined(__GLIBC__)
        QSKIP("the settings are the GNU C library's");
#endif
        zetron::limitAllocatorArenas();
    }

    void manyThreadsShareTwoArenas()
    {
        // Streaming threads come and go by the dozen; each allocates and frees.
        std::vector<std::thread> threads;
        for (int i = 0; i < 12; ++i) {
            threads.emplace_back([] {
                std::vector<void*> blocks;
                for (int j = 0; j < 200; ++j)
                    blocks.push_back(std::malloc(1000));
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                for (void* block : blocks)
                    std::free(block);
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        const int arenas = mallocInfo().count("<heap nr=");
        QVERIFY2(arenas <= 2, qPrintable(QStringLiteral("%1 arenas").arg(arenas)));
    }
};

QTEST_GUILESS_MAIN(AllocatorTest)
#include "tst_allocator.moc"
