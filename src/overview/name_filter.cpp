/*
 * Writes filter expressions that search one text field, and supplies the row test behind their
 * operator word. The first expression built registers that word, so it is known before any caller
 * can hold an expression using it.
 */
#include "name_filter.h"

#include "easy_find.h"
#include "easy_find_column.h"
#include "easy_find_text.h"
#include "text_match.h"

#include <db/filter.h>
#include <memory>

namespace overview {

namespace {

constexpr auto kWord = "contains";

// The search's matching as the window sets it up, over each row's stored text.
db::Filter::TextTest containsTest(const QString& literal) {
    struct State {
        explicit State(const QString& key)
            : matcher(QStringView(key).left(TEasyFind::kMaxKeyLength), MatchOptions{}) {}
        TextMatcher matcher;
        StoredTextDecoder decoder;
    };
    // Copies of the returned test share this state, and each call overwrites the decoder's buffer,
    // so they must not run at the same time.
    auto state = std::make_shared<State>(literal);
    return [state](QByteArrayView utf8) {
        const QStringView value =
            state->decoder.decode(utf8).left(UpperTextColumn::kSearchedLength);
        return state->matcher.matches(value);
    };
}

QString quoted(QString value) {
    // A key of d'Or becomes 'd''Or', so its quote cannot end the literal early.
    value.replace(u'\'', QStringLiteral("''"));
    return u'\'' + value + u'\'';
}

} // namespace

QString nameFilter(const QString& fieldName, const QString& key) {
    static const bool added = [] {
        db::Filter::addTextTest(QLatin1String(kWord), containsTest);
        return true;
    }();
    Q_UNUSED(added);
    return fieldName + u' ' + QLatin1String(kWord) + u' ' + quoted(key);
}

} // namespace overview
