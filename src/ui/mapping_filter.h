#pragma once

#include "utils/config.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QListWidget;

// Hides the rows of the mapping list whose mapping does not match the typed filter, by name,
// trigger or script text, ignoring case. Row i shows mapping i; the rows keep their order, and
// rows added after a change of the mappings or the filter are judged as they come in.
class MappingFilter : public QObject {
    Q_OBJECT

public:
    explicit MappingFilter(QListWidget *list);

    static bool matches(const Json &record, const QString &query);

    // The mappings the rows stand for, from the next row on; rows already there are judged again.
    void set_mappings(const MappingList &mappings);
    void set_query(const QString &query);
    QString query() const { return query_; }
    // How many of the mappings the filter lets through.
    int shown_count() const;

private:
    void _judge_rows(int first, int last);

    QListWidget *list_;
    QStringList search_texts_;
    QString query_;
};
