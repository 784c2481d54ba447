// Every regression input and every seed of the fuzzers, through the checks
// the fuzzers run: no crash, no sanitizer report, no broken round trip.
#include "robustness/formatchecks.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tq::robust;

class tst_FuzzRegressions : public QObject
{
    Q_OBJECT
private slots:
    void inputs_data();
    void inputs();
};

void tst_FuzzRegressions::inputs_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("path");
    int rows = 0;
    for (const Format &f : formats()) {
        // Regression inputs and fuzzer seeds come from two folders; within each, a format's files
        // are taken in name order.
        for (const QString &root : {QStringLiteral(TQ_REGRESSIONS_DIR), QStringLiteral(TQ_CORPUS_DIR)}) {
            const QDir dir(root + u'/' + QLatin1String(f.name));
            for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
                // Row names carry the format and file name, with "seed " added for files from the
                // corpus folder.
                QTest::addRow("%s/%s%s", f.name, root.endsWith(QLatin1String("corpus")) ? "seed " : "",
                              qPrintable(name))
                    << QString::fromLatin1(f.name) << dir.filePath(name);
                ++rows;
            }
        }
    }
    // With no files found, one row with an empty format is added, so that a missing or empty
    // folder fails in inputs() instead of running nothing.
    if (rows == 0)
        QTest::newRow("no inputs") << QString() << QString();
}

void tst_FuzzRegressions::inputs()
{
    QFETCH(QString, format);
    QFETCH(QString, path);
    QVERIFY2(!format.isEmpty(), "no regression inputs or seeds were found");
    const Format *f = findFormat(format);
    QVERIFY(f);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    // check runs the fuzzers' checks on the whole file and returns an empty text when none of them
    // finds a problem.
    const QString problem = f->check(file.readAll());
    // A listed fault is marked as an expected failure with Continue, so the row reports it without
    // counting as broken.
    if (isKnownFault(f->name, problem))
        QEXPECT_FAIL("", qPrintable(QStringLiteral("known fault, waiting for its fix: ") + problem), Continue);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(tst_FuzzRegressions)
#include "tst_fuzzregressions.moc"
