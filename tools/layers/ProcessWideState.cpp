#include "tools/layers/ProcessWideState.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>

#include "tools/layers/LayerCheck.h"

namespace ballpark::layers {

namespace {

namespace fs = std::filesystem;

// ---- Tokens ----------------------------------------------------------------------------------------

enum class TokenKind {
    Word,        // an identifier or a keyword
    Number,      // a number literal
    Literal,     // a string or character literal, its text blanked
    Punct,       // an operator or a punctuator; "::" and "->" are one token, every other one a character
    InitBraces,  // a braced initializer or a lambda's body, already read
    BodyBraces,  // a class or enumeration body, already read
};

struct Token {
    TokenKind kind;
    std::string text;
    int line;
    std::size_t end;  // the offset in the text right after it
};

bool IsWordStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool IsWordChar(char c) { return IsWordStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool OneOf(std::string_view s, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), s) != words.end();
}

// Splits a source text into tokens, with comments, preprocessor lines and the text of string and
// character literals (raw strings included) left out.
class Lexer {
public:
    explicit Lexer(std::string_view text) : m_text(text) {}

    std::vector<Token> Run() {
        bool lineStart = true;  // only blanks so far on this line
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == '\n') {
                ++m_line;
                ++m_pos;
                lineStart = true;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++m_pos;
            } else if (c == '/' && Peek(1) == '/') {
                SkipLineComment();
            } else if (c == '/' && Peek(1) == '*') {
                SkipBlockComment();
            } else if (c == '#' && lineStart) {
                SkipDirective();
            } else {
                lineStart = false;
                if (c == '"') {
                    StringLiteral();
                } else if (c == '\'') {
                    CharLiteral();
                } else if (IsWordStart(c)) {
                    Word();
                } else if (IsDigit(c) || (c == '.' && IsDigit(Peek(1)))) {
                    Number();
                } else {
                    Punct();
                }
            }
        }
        return std::move(m_tokens);
    }

private:
    char Peek(std::size_t ahead) const { return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0'; }

    void Push(TokenKind kind, std::string text, int line) { m_tokens.push_back({kind, std::move(text), line, m_pos}); }

    void SkipLineComment() {
        // A backslash at the end of the line carries the comment on.
        while (m_pos < m_text.size() && m_text[m_pos] != '\n') {
            if (m_text[m_pos] == '\\' && Peek(1) == '\n') {
                ++m_line;
                ++m_pos;
            }
            ++m_pos;
        }
    }

    void SkipBlockComment() {
        m_pos += 2;
        while (m_pos < m_text.size() && !(m_text[m_pos] == '*' && Peek(1) == '/')) {
            if (m_text[m_pos] == '\n') ++m_line;
            ++m_pos;
        }
        m_pos = std::min(m_pos + 2, m_text.size());
    }

    void SkipDirective() {
        while (m_pos < m_text.size() && m_text[m_pos] != '\n') {
            if (m_text[m_pos] == '\\' && Peek(1) == '\n') {
                ++m_line;
                m_pos += 2;
            } else if (m_text[m_pos] == '/' && Peek(1) == '*') {
                SkipBlockComment();
            } else if (m_text[m_pos] == '/' && Peek(1) == '/') {
                SkipLineComment();
            } else {
                ++m_pos;
            }
        }
    }

    // Drops the encoding prefix (u8, u, U, L) or raw prefix written right before a literal; says
    // whether the literal is raw.
    bool TakePrefix() {
        if (m_tokens.empty()) return false;
        const Token& prev = m_tokens.back();
        if (prev.kind != TokenKind::Word || prev.end != m_pos) return false;
        const bool raw = OneOf(prev.text, {"R", "u8R", "uR", "UR", "LR"});
        if (raw || OneOf(prev.text, {"u8", "u", "U", "L"})) m_tokens.pop_back();
        return raw;
    }

    void StringLiteral() {
        const int line = m_line;
        if (TakePrefix()) {
            // R"delim( ... )delim"
            const std::size_t open = m_text.find('(', m_pos);
            const std::string close =
                ")" + std::string(m_text.substr(m_pos + 1, open == std::string_view::npos ? 0 : open - m_pos - 1)) + "\"";
            const std::size_t end = open == std::string_view::npos ? std::string_view::npos : m_text.find(close, open);
            const std::size_t stop = end == std::string_view::npos ? m_text.size() : end + close.size();
            m_line += static_cast<int>(std::count(m_text.begin() + static_cast<std::ptrdiff_t>(m_pos),
                                                  m_text.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
            m_pos = stop;
        } else {
            SkipQuoted('"');
        }
        Push(TokenKind::Literal, "\"\"", line);
    }

    void CharLiteral() {
        TakePrefix();
        SkipQuoted('\'');
        Push(TokenKind::Literal, "''", m_line);
    }

    void SkipQuoted(char quote) {
        ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != quote && m_text[m_pos] != '\n') {
            m_pos += m_text[m_pos] == '\\' ? 2 : 1;
        }
        if (m_pos < m_text.size() && m_text[m_pos] == quote) ++m_pos;
    }

    void Word() {
        const std::size_t begin = m_pos;
        while (m_pos < m_text.size() && IsWordChar(m_text[m_pos])) ++m_pos;
        Push(TokenKind::Word, std::string(m_text.substr(begin, m_pos - begin)), m_line);
    }

    void Number() {
        // Digits, letters, '.', digit separators, and a sign after an exponent.
        const std::size_t begin = m_pos;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (IsWordChar(c) || c == '.' || c == '\'') {
                ++m_pos;
            } else if ((c == '+' || c == '-') && std::string_view("eEpP").find(m_text[m_pos - 1]) != std::string_view::npos) {
                ++m_pos;
            } else {
                break;
            }
        }
        Push(TokenKind::Number, std::string(m_text.substr(begin, m_pos - begin)), m_line);
    }

    void Punct() {
        const std::size_t begin = m_pos;
        const char c = m_text[m_pos];
        const std::size_t length = (c == ':' && Peek(1) == ':') || (c == '-' && Peek(1) == '>') ? 2 : 1;
        m_pos += length;
        Push(TokenKind::Punct, std::string(m_text.substr(begin, length)), m_line);
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
    std::vector<Token> m_tokens;
};

// ---- Statements ------------------------------------------------------------------------------------

using Tokens = std::vector<Token>;

bool Is(const Token& t, std::string_view text) {
    return (t.kind == TokenKind::Punct || t.kind == TokenKind::Word) && t.text == text;
}
bool IsAt(const Tokens& s, std::size_t i, std::string_view text) { return i < s.size() && Is(s[i], text); }

bool HasWord(const Tokens& s, std::string_view word) {
    return std::any_of(s.begin(), s.end(), [&](const Token& t) { return t.kind == TokenKind::Word && t.text == word; });
}

// The nesting of each token in parentheses, brackets and template arguments, the brackets themselves
// counted outside. A '<' opens template arguments after a name, except in a declarator's initializer
// (after a top-level '='), where it compares.
std::vector<int> Depths(const Tokens& s) {
    std::vector<int> depth(s.size());
    std::vector<char> open;
    bool initializer = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Token& t = s[i];
        if (Is(t, ")") || Is(t, "]")) {
            const char match = t.text == ")" ? '(' : '[';
            while (!open.empty() && open.back() != match) open.pop_back();  // a '<' that compared
            if (!open.empty()) open.pop_back();
            depth[i] = static_cast<int>(open.size());
            continue;
        }
        if (Is(t, ">") && !open.empty() && open.back() == '<') {
            open.pop_back();
            depth[i] = static_cast<int>(open.size());
            continue;
        }
        depth[i] = static_cast<int>(open.size());
        if (Is(t, "(") || Is(t, "[")) {
            open.push_back(t.text[0]);
        } else if (Is(t, "<") && !initializer && i > 0 &&
                   ((s[i - 1].kind == TokenKind::Word && s[i - 1].text != "operator") || Is(s[i - 1], ">"))) {
            open.push_back('<');
        } else if (open.empty() && Is(t, "=")) {
            initializer = true;
        } else if (open.empty() && Is(t, ",")) {
            initializer = false;
        }
    }
    return depth;
}

// Whether the statement ends inside parentheses or brackets: "f(" or "g(a, [x".
bool EndsOpen(const Tokens& s, const std::vector<int>& depth) {
    return !s.empty() && (depth.back() > 0 || Is(s.back(), "(") || Is(s.back(), "["));
}

// The index of the bracket that closes the one opened at `open` (same depth), or s.size().
std::size_t Closing(const Tokens& s, const std::vector<int>& depth, std::size_t open, std::string_view close) {
    for (std::size_t i = open + 1; i < s.size(); ++i) {
        if (depth[i] == depth[open] && Is(s[i], close)) return i;
    }
    return s.size();
}

// The statement without attributes ([[...]], alignas(...), __attribute__((...))) and without its
// leading template headers.
Tokens Stripped(const Tokens& s) {
    Tokens out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (Is(s[i], "[") && IsAt(s, i + 1, "[")) {
            int nest = 0;
            for (; i < s.size(); ++i) {
                nest += Is(s[i], "[") ? 1 : Is(s[i], "]") ? -1 : 0;
                if (nest == 0) break;
            }
            continue;
        }
        if (s[i].kind == TokenKind::Word && OneOf(s[i].text, {"alignas", "__attribute__", "__declspec"}) &&
            IsAt(s, i + 1, "(")) {
            int nest = 0;
            for (++i; i < s.size(); ++i) {
                nest += Is(s[i], "(") ? 1 : Is(s[i], ")") ? -1 : 0;
                if (nest == 0) break;
            }
            continue;
        }
        out.push_back(s[i]);
    }
    while (IsAt(out, 0, "template") && IsAt(out, 1, "<")) {
        int angles = 0;
        int parens = 0;
        std::size_t i = 1;
        for (; i < out.size(); ++i) {
            if (Is(out[i], "(")) ++parens;
            if (Is(out[i], ")")) --parens;
            if (parens == 0 && Is(out[i], "<")) ++angles;
            if (parens == 0 && Is(out[i], ">") && --angles == 0) break;
        }
        out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, out.size())));
    }
    return out;
}

// The first top-level token of `s` equal to `text` in [from, to), or `to`.
std::size_t FindTop(const Tokens& s, const std::vector<int>& depth, std::string_view text, std::size_t from,
                    std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (depth[i] == 0 && Is(s[i], text)) return i;
    }
    return to;
}

// The first top-level class-key (class, struct, union, enum) before any top-level '(' or '=', or s.size().
std::size_t ClassKey(const Tokens& s, const std::vector<int>& depth) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (depth[i] != 0) continue;
        if (Is(s[i], "(") || Is(s[i], "=")) break;
        if (s[i].kind == TokenKind::Word && OneOf(s[i].text, {"class", "struct", "union", "enum"})) return i;
    }
    return s.size();
}

// The name written in tokens [from, to): words and "::", template arguments left out.
std::string NameOf(const Tokens& s, std::size_t from, std::size_t to) {
    std::string name;
    int angles = 0;
    for (std::size_t i = from; i < to; ++i) {
        if (Is(s[i], "<")) ++angles;
        if (Is(s[i], ">")) --angles;
        if (angles > 0 || Is(s[i], ">")) continue;
        if (s[i].kind == TokenKind::Word || Is(s[i], "::") || Is(s[i], "~")) name += s[i].text;
    }
    return name;
}

// The start of the qualified name (a::b<c>::d, ~d) that ends right before `end`.
std::size_t QualifiedNameStart(const Tokens& s, std::size_t end) {
    std::size_t start = end - 1;
    while (start >= 2 && Is(s[start - 1], "::")) {
        std::size_t k = start - 2;
        if (Is(s[k], ">")) {
            int angles = 0;
            while (k > 0) {
                angles += Is(s[k], ">") ? 1 : Is(s[k], "<") ? -1 : 0;
                if (angles == 0) break;
                --k;
            }
            if (k == 0) break;
            --k;
        }
        if (s[k].kind != TokenKind::Word) break;
        start = k;
    }
    if (start >= 1 && Is(s[start - 1], "~")) --start;
    return start;
}

// The name of the class a body belongs to: the name after its class-key, "" when anonymous.
std::string ClassName(const Tokens& s, const std::vector<int>& depth, std::size_t key) {
    std::size_t end = key + 1;
    while (end < s.size() && !(depth[end] == 0 && Is(s[end], ":")) && !Is(s[end], "final")) ++end;
    // The name's last word, before any template arguments of a specialization.
    std::size_t last = end;
    while (last > key + 1 && s[last - 1].kind != TokenKind::Word) {
        if (Is(s[last - 1], ">")) {
            int angles = 0;
            do {
                angles += Is(s[last - 1], ">") ? 1 : Is(s[last - 1], "<") ? -1 : 0;
                --last;
            } while (last > key + 1 && angles > 0);
        } else {
            --last;
        }
    }
    if (last <= key + 1) return {};
    return NameOf(s, QualifiedNameStart(s, last), last);
}

// Whether the '(' at `open` starts a parenthesized declarator: "(*p)", "(&r)", "(T::*m)".
bool OpensDeclarator(const Tokens& s, std::size_t open) {
    std::size_t i = open + 1;
    while (i + 1 < s.size() && s[i].kind == TokenKind::Word && Is(s[i + 1], "::")) i += 2;
    return IsAt(s, i, "*") || (i == open + 1 && IsAt(s, i, "&"));
}

// Whether the top-level parenthesized group at [open, close] holds the arguments of a variable's
// initializer rather than the parameters of a function: some argument is a literal or an expression,
// and none is a parameter with a default.
bool LooksLikeArguments(const Tokens& s, std::size_t open, std::size_t close) {
    bool expression = false;
    bool argumentStart = true;
    int nest = 0;
    for (std::size_t i = open + 1; i < close; ++i) {
        const Token& t = s[i];
        if (Is(t, "(") || Is(t, "[") || Is(t, "<")) ++nest;
        if (Is(t, ")") || Is(t, "]") || Is(t, ">")) --nest;
        if (nest == 0 && Is(t, "=")) return false;
        if (nest == 0 && Is(t, ",")) {
            argumentStart = true;
            continue;
        }
        if (t.kind == TokenKind::Number || t.kind == TokenKind::Literal || t.kind == TokenKind::InitBraces ||
            (t.kind == TokenKind::Word && OneOf(t.text, {"true", "false", "nullptr", "this", "new", "sizeof"})) ||
            (t.kind == TokenKind::Punct && OneOf(t.text, {".", "->", "+", "-", "/", "%", "!", "?", "|", "^"})) ||
            (argumentStart && (Is(t, "&") || Is(t, "*"))))
            expression = true;
        argumentStart = false;
    }
    return expression;
}

// ---- The scan --------------------------------------------------------------------------------------

enum class ScopeKind { Namespace, Class, Enum, Function, Init };

struct Scope {
    ScopeKind kind;
    std::string name;  // a class's or a function's name; "" for namespaces, blocks and lambdas
    Tokens outer;      // the statement of the enclosing scope that this one interrupts
    bool resumes;      // whether that statement goes on after the closing brace
};

// The words that open a statement of a function body with a block after it, or a label.
bool IsControl(std::string_view word) {
    return OneOf(word, {"if", "else", "for", "while", "do", "switch", "try", "catch", "case", "default"});
}

class Scanner {
public:
    explicit Scanner(std::string file) : m_file(std::move(file)) {
        m_scopes.push_back({ScopeKind::Namespace, {}, {}, false});
    }

    std::vector<ProcessWideVariable> Run(const Tokens& tokens) {
        for (const Token& t : tokens) {
            if (Is(t, "{")) {
                Open();
            } else if (Is(t, "}")) {
                Close();
            } else if (Is(t, ";")) {
                EndStatement(t);
            } else if (Is(t, ":") && m_scopes.back().kind == ScopeKind::Class && m_statement.size() == 1 &&
                       OneOf(m_statement[0].text, {"public", "protected", "private"})) {
                m_statement.clear();
            } else {
                m_statement.push_back(t);
            }
        }
        std::stable_sort(m_found.begin(), m_found.end(),
                         [](const ProcessWideVariable& a, const ProcessWideVariable& b) { return a.line < b.line; });
        return std::move(m_found);
    }

private:
    void Open() {
        Scope scope{ScopeKind::Init, {}, std::move(m_statement), true};
        m_statement.clear();
        const ScopeKind here = m_scopes.back().kind;
        if (here == ScopeKind::Namespace || here == ScopeKind::Class || here == ScopeKind::Function) {
            Classify(Stripped(scope.outer), here, scope);
        }
        m_scopes.push_back(std::move(scope));
    }

    // What a brace opens, from the statement before it.
    static void Classify(const Tokens& s, ScopeKind here, Scope& scope) {
        const std::vector<int> depth = Depths(s);
        const std::size_t key = ClassKey(s, depth);
        auto asClass = [&] {
            scope.kind = s[key].text == "enum" ? ScopeKind::Enum : ScopeKind::Class;
            scope.name = scope.kind == ScopeKind::Class ? ClassName(s, depth, key) : std::string();
        };
        auto asBody = [&](std::string name) {
            scope.kind = ScopeKind::Function;
            scope.name = std::move(name);
            scope.resumes = false;
        };
        if (here == ScopeKind::Function) {
            if (s.empty() || Is(s.back(), ":") || IsControl(s[0].text)) {
                asBody({});
            } else if (key < s.size()) {
                asClass();
            }
            return;  // else an initializer, or a lambda's body (told apart at its first ';')
        }
        if (IsAt(s, 0, "namespace") || (IsAt(s, 0, "inline") && IsAt(s, 1, "namespace")) ||
            (IsAt(s, 0, "extern") && s.size() <= 2)) {
            scope.kind = ScopeKind::Namespace;
            scope.resumes = false;
            return;
        }
        if (FindTop(s, depth, "=", 0, s.size()) < s.size() || EndsOpen(s, depth)) return;
        if (key < s.size()) {
            asClass();
            return;
        }
        const std::size_t paren = FindTop(s, depth, "(", 0, s.size());
        if (paren == s.size()) return;  // a variable's braced initializer
        // A constructor's member initializer "m_a{...}" comes after the parameters and a ':'.
        const std::size_t colon = FindTop(s, depth, ":", Closing(s, depth, paren, ")"), s.size());
        if (colon < s.size() && (s.back().kind == TokenKind::Word || Is(s.back(), ">"))) return;
        const std::size_t op = FindTop(s, depth, "operator", 0, paren);
        asBody(op < paren ? NameOf(s, QualifiedNameStart(s, op + 1), op + 1) + "operator"
                          : paren > 0 ? NameOf(s, QualifiedNameStart(s, paren), paren) : std::string());
    }

    void Close() {
        if (m_scopes.size() == 1) {
            m_statement.clear();
            return;
        }
        Scope scope = std::move(m_scopes.back());
        m_scopes.pop_back();
        if (!scope.resumes) {
            m_statement.clear();
            return;
        }
        m_statement = std::move(scope.outer);
        const bool body = scope.kind == ScopeKind::Class || scope.kind == ScopeKind::Enum;
        m_statement.push_back({body ? TokenKind::BodyBraces : TokenKind::InitBraces, body ? "{body}" : "{}",
                               m_statement.empty() ? 0 : m_statement.back().line, 0});
    }

    void EndStatement(const Token& semicolon) {
        if (EndsOpen(m_statement, Depths(m_statement))) {
            m_statement.push_back(semicolon);  // inside parentheses: a for loop's or an if's init-statement
            return;
        }
        Scope& scope = m_scopes.back();
        if (scope.kind == ScopeKind::Init) {
            // Braces that hold statements are a body: a lambda's, whose statement goes on, or a
            // block a macro opens, whose does not.
            scope.kind = ScopeKind::Function;
            scope.resumes =
                std::any_of(scope.outer.begin(), scope.outer.end(), [](const Token& t) { return Is(t, "]"); });
        }
        if (scope.kind != ScopeKind::Enum) Declaration(Stripped(m_statement), scope.kind);
        m_statement.clear();
    }

    // Reports the mutable process-wide variables a statement declares.
    void Declaration(Tokens s, ScopeKind here) {
        if (s.empty()) return;
        const bool isStatic = HasWord(s, "static");
        const bool threadLocal = HasWord(s, "thread_local");
        if (here != ScopeKind::Namespace && !isStatic && !threadLocal) return;
        if (here == ScopeKind::Function) {
            // A label before a static ("case 2: static int n;") is not part of it.
            const std::vector<int> depth = Depths(s);
            std::size_t storage = 0;
            while (storage < s.size() && !Is(s[storage], "static") && !Is(s[storage], "thread_local")) ++storage;
            for (std::size_t i = storage; i-- > 0;) {
                if (depth[i] == 0 && Is(s[i], ":")) {
                    s.erase(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(i + 1));
                    break;
                }
            }
        }
        if (s[0].kind != TokenKind::Word ||
            OneOf(s[0].text, {"using", "typedef", "namespace", "static_assert", "friend", "extern", "template",
                              "return", "co_return", "throw", "goto", "delete", "asm"}) ||
            IsControl(s[0].text) || HasWord(s, "concept"))
            return;

        const std::vector<int> depth = Depths(s);
        // The declarators follow the class body written in the statement, if any (a base list has commas too).
        std::size_t body = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i].kind == TokenKind::BodyBraces) body = i;
        }
        Tokens specifiers;  // the first declarator's decl-specifiers, shared by the others
        std::size_t begin = 0;
        while (begin < s.size()) {
            const std::size_t end = FindTop(s, depth, ",", std::max(begin, body), s.size());
            Declarator(s, depth, begin, end, begin == 0, specifiers, here, threadLocal);
            if (specifiers.empty()) return;  // the first declares a function, or no declaration at all
            begin = end + 1;
        }
    }

    void Declarator(const Tokens& s, const std::vector<int>& depth, std::size_t begin, std::size_t end, bool first,
                    Tokens& specifiers, ScopeKind here, bool threadLocal) {
        // The declarator follows a class body written in the statement.
        std::size_t from = begin;
        for (std::size_t i = begin; i < end; ++i) {
            if (s[i].kind == TokenKind::BodyBraces) from = i + 1;
        }
        // Where the declarator's name ends: at its initializer, array bounds, bit-field width or
        // parameters. A parenthesized declarator ("(*s_hook)(int)") holds the name.
        std::size_t nameEnd = end;
        std::size_t group = end;  // the '(' of a parenthesized declarator
        bool function = false;
        for (std::size_t i = from; i < end; ++i) {
            if (depth[i] != 0) continue;
            if (Is(s[i], "operator")) function = true;
            if (Is(s[i], "=") || Is(s[i], "[") || Is(s[i], ":") || s[i].kind == TokenKind::InitBraces) {
                nameEnd = i;
                break;
            }
            if (Is(s[i], "(")) {
                if (OpensDeclarator(s, i)) {
                    group = i;
                } else if (here == ScopeKind::Class) {
                    function = true;  // a member's initializer is never in parentheses
                } else if (here == ScopeKind::Namespace) {
                    function = !LooksLikeArguments(s, i, Closing(s, depth, i, ")"));
                }
                nameEnd = i;
                break;
            }
        }
        std::size_t nameBegin;
        std::size_t typeEnd;  // the end of the type: the specifiers and the declarator's operators
        if (group < end) {
            const std::size_t close = Closing(s, depth, group, ")");
            std::size_t last = group + 1;
            for (std::size_t i = group + 1; i < close; ++i) {
                if (depth[i] == depth[group] + 1 && s[i].kind == TokenKind::Word && s[i].text != "const") last = i;
            }
            if (s[last].kind != TokenKind::Word) return;
            nameBegin = QualifiedNameStart(s, last + 1);
            nameEnd = last + 1;
            typeEnd = nameBegin;
        } else {
            if (nameEnd == from || s[nameEnd - 1].kind != TokenKind::Word) return;
            nameBegin = QualifiedNameStart(s, nameEnd);
            typeEnd = nameBegin;
        }
        if (function) return;

        // The specifiers end at the first pointer or reference operator.
        std::size_t operators = from;
        while (operators < typeEnd && !(depth[operators] == 0 && (Is(s[operators], "*") || Is(s[operators], "&"))))
            ++operators;
        if (group < end) operators = std::min(operators, group);
        if (first) {
            specifiers.assign(s.begin() + static_cast<std::ptrdiff_t>(begin),
                              s.begin() + static_cast<std::ptrdiff_t>(operators));
            // No type before the name: a macro's call or an expression; or a class-key alone: the
            // declaration of a class ("struct Row;", "enum class Kind : int;").
            const bool typeless = std::all_of(specifiers.begin(), specifiers.end(), [](const Token& t) {
                return t.kind == TokenKind::Word &&
                       OneOf(t.text, {"class", "struct", "union", "enum", "typename", "static", "inline",
                                      "thread_local", "constinit", "mutable", "volatile"});
            });
            if (typeless) {
                specifiers.clear();
                return;
            }
        }
        if (!threadLocal && IsConstObject(s, depth, specifiers, operators, typeEnd, group)) return;

        StateKind kind = threadLocal                 ? StateKind::ThreadLocal
                         : here == ScopeKind::Class    ? StateKind::StaticMember
                         : here == ScopeKind::Function ? StateKind::FunctionStatic
                                                       : StateKind::NamespaceVariable;
        std::string name;
        for (const Scope& scope : m_scopes) {
            if (!scope.name.empty()) name += scope.name + "::";
        }
        name += NameOf(s, nameBegin, nameEnd);
        m_found.push_back({m_file, s[nameEnd - 1].line, std::move(name), kind});
    }

    // Whether the declared object itself is const: constexpr, or const after the last pointer
    // operator ("T* const p"), or const anywhere in a type without one ("const T x", "T const& r").
    // Template arguments do not count: "std::unique_ptr<const T> p" is a mutable pointer.
    static bool IsConstObject(const Tokens& s, const std::vector<int>& depth, const Tokens& specifiers,
                              std::size_t operators, std::size_t typeEnd, std::size_t group) {
        if (HasWord(specifiers, "constexpr")) return true;
        std::vector<std::string_view> type;
        const std::vector<int> specifierDepth = Depths(specifiers);
        for (std::size_t i = 0; i < specifiers.size(); ++i) {
            if (specifierDepth[i] == 0) type.push_back(specifiers[i].text);
        }
        const int level = group < s.size() ? depth[group] + 1 : 0;
        for (std::size_t i = operators; i < typeEnd; ++i) {
            if (depth[i] == level && !Is(s[i], "(")) type.push_back(s[i].text);
        }
        const auto star = std::find(type.rbegin(), type.rend(), "*");
        return std::find(type.rbegin(), star, "const") != star;
    }

    std::string m_file;
    std::vector<Scope> m_scopes;
    Tokens m_statement;
    std::vector<ProcessWideVariable> m_found;
};

}  // namespace

std::string_view KindText(StateKind kind) {
    switch (kind) {
        case StateKind::FunctionStatic: return "a function-local static";
        case StateKind::StaticMember: return "a static data member";
        case StateKind::NamespaceVariable: return "a namespace-scope variable";
        case StateKind::ThreadLocal: return "a thread_local";
    }
    return "";
}

std::vector<ProcessWideVariable> ScanProcessWideState(std::string_view text, const std::string& file) {
    return Scanner(file).Run(Lexer(text).Run());
}

std::vector<ProcessWideVariable> FindProcessWideState(const fs::path& root) {
    std::vector<ProcessWideVariable> found;
    for (const std::string& file : LayerSourceFiles(root)) {
        std::ifstream in(root / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (ProcessWideVariable& v : ScanProcessWideState(text.str(), file)) found.push_back(std::move(v));
    }
    return found;
}

std::vector<ListedEntry> ReadProcessWideStateList(const fs::path& listFile) { return ReadListFile(listFile, "name"); }

std::vector<std::string> StateReport::Problems(const std::string& listName) const {
    std::vector<std::string> lines;
    for (const ProcessWideVariable& v : unlisted) {
        lines.push_back(v.file + ":" + std::to_string(v.line) + ": " + v.name + ", " + std::string(KindText(v.kind)) +
                        ", is mutable process-wide state; keep it in a State reached through S(), or list it "
                        "with its reason");
    }
    for (const ListedEntry& entry : gone) lines.push_back(GoneEntryProblem(listName, entry));
    return lines;
}

StateReport CheckProcessWideState(const fs::path& root, const fs::path& listFile) {
    StateReport report;
    MatchAgainstList(
        FindProcessWideState(root), ReadProcessWideStateList(listFile),
        [](const ProcessWideVariable& v) { return std::pair(v.file, v.name); }, report.unlisted, report.gone);
    return report;
}

}  // namespace ballpark::layers
