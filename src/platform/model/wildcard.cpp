/*
 * Matches a whole text against a pattern by walking both with indices and remembering the last
 * "*". When a character fails, the star swallows one more text character and matching resumes just
 * after it.
 */
#include "platform/model/wildcard.h"

namespace tq {

bool Like(const QString &text, const QString &pattern)
{
    // Iterative matcher with backtracking to the last "*".
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            const QChar pc = pattern[p];
            if (pc == u'*') {
                starP = p++;
                starT = t;
                continue;
            }
            // "#" takes only ASCII digits, while "?" takes any one character.
            const bool one = pc == u'#' ? (text[t].isDigit() && text[t].unicode() < 128)
                                        : (pc == u'?' || pc == text[t]);
            if (one) {
                ++t;
                ++p;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP + 1;
        t = ++starT;
    }
    // Trailing stars match nothing, so "ab*" matches "ab".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace tq
