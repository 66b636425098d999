#include "terms.h"

#include "flintlib.h"

#include <algorithm>
#include <limits>

namespace cw::big {

namespace {

// A chunk grows from a few terms, which short fractions and early refusals
// need, to an eighth of the rest's bits: each chunk costs a few products of
// the rest's size, so a chunk of fixed size would make a fraction of many
// terms quadratic (10^8 terms: 435 s in chunks of 2^16, 38 s by this rule),
// and the list stays an eighth of the rest's size.
constexpr slong firstchunk = 16;
constexpr slong smallestlargechunk = slong(1) << 16;

} // namespace

struct Terms::Expansion {
    flint::Rational rest; // what the terms so far leave; nothing once rem was 0
    flint::Rational rem;
    fmpz* chunk = nullptr;
    slong capacity = firstchunk;
    slong count = 0;
    slong at = 0;
    bool ended = false;

    explicit Expansion(const Fraction& f)
        : rest(f)
        , chunk(flint::calls().vecinit(firstchunk))
    {
    }
    ~Expansion() { flint::calls().vecclear(chunk, capacity); }
    Expansion(const Expansion&) = delete;
    Expansion& operator=(const Expansion&) = delete;
};

Terms::Terms(const Fraction& f)
    : expansion_(std::make_unique<Expansion>(f))
{
}

Terms::~Terms() = default;

bool Terms::refill()
{
    Expansion& e = *expansion_;
    if (e.ended)
        return false;
    const flint::Calls& f = flint::calls();
    if (e.count > 0) { // not the first chunk
        const auto restbits = static_cast<slong>(f.bits(fmpq_numref(e.rest.get())));
        const slong wanted = std::min(4 * e.capacity, std::max(smallestlargechunk, restbits / 8));
        if (wanted != e.capacity) {
            f.vecclear(e.chunk, e.capacity);
            e.capacity = wanted;
            e.chunk = f.vecinit(e.capacity);
        }
    }
    e.count = f.getcfrac(e.chunk, e.rem.get(), e.rest.get(), e.capacity);
    e.at = 0;
    if (fmpq_is_zero(e.rem.get()))
        e.ended = true;
    else
        f.inv(e.rest.get(), e.rem.get());
    return e.count > 0;
}

bool Terms::next(Int& term)
{
    if (expansion_->at == expansion_->count && !refill())
        return false;
    flint::calls().getmpz(term.get_mpz_t(), expansion_->chunk + expansion_->at++);
    return true;
}

bool Terms::next(std::uint64_t& term)
{
    if (expansion_->at == expansion_->count && !refill())
        return false;
    const fmpz* t = expansion_->chunk + expansion_->at++;
    const flint::Calls& f = flint::calls();
    term = f.absfitsui(t) ? f.getui(t) : std::numeric_limits<std::uint64_t>::max();
    return true;
}

void Terms::last(Int& term) const
{
    flint::calls().getmpz(term.get_mpz_t(), expansion_->chunk + expansion_->at - 1);
}

Int termsum(const Fraction& f)
{
    constexpr std::uint64_t saturated = std::numeric_limits<std::uint64_t>::max();
    Terms terms(f);
    Int sum = 0, big;
    std::uint64_t small = 0, term;
    // Word-sized terms are summed in a word, as long as it cannot overflow.
    while (terms.next(term)) {
        if (term == saturated) {
            terms.last(big);
            sum += big;
            continue;
        }
        if (small > saturated - term) {
            sum += lift(small);
            small = 0;
        }
        small += term;
    }
    sum += lift(small);
    return sum;
}

void FromTerms::multiply(Matrix& left, const Matrix& right)
{
    Int a = left.a * right.a + left.b * right.c;
    Int b = left.a * right.b + left.b * right.d;
    Int c = left.c * right.a + left.d * right.c;
    left.d = left.c * right.b + left.d * right.d;
    left.a = std::move(a);
    left.b = std::move(b);
    left.c = std::move(c);
    left.terms += right.terms;
}

void FromTerms::push(Matrix m)
{
    stack_.push_back(std::move(m));
    // Halves of equal weight: merge while the newest weighs no less than the one before.
    while (stack_.size() >= 2 && stack_.back().terms >= stack_[stack_.size() - 2].terms) {
        multiply(stack_[stack_.size() - 2], stack_.back());
        stack_.pop_back();
    }
}

void FromTerms::add(std::uint64_t term)
{
    // The leaf times (term 1; 1 0), while its entries fit a word.
    std::uint64_t a, c;
    if (!__builtin_mul_overflow(leaf_.a, term, &a) && !__builtin_add_overflow(a, leaf_.b, &a)
        && !__builtin_mul_overflow(leaf_.c, term, &c) && !__builtin_add_overflow(c, leaf_.d, &c)) {
        leaf_ = {a, leaf_.a, c, leaf_.c};
        return;
    }
    flush();
    leaf_ = {term, 1, 1, 0};
}

void FromTerms::flush()
{
    push({lift(leaf_.a), lift(leaf_.b), lift(leaf_.c), lift(leaf_.d), 1});
    leaf_ = {1, 0, 0, 1};
}

Fraction FromTerms::fraction()
{
    flush();
    while (stack_.size() >= 2) {
        multiply(stack_[stack_.size() - 2], stack_.back());
        stack_.pop_back();
    }
    return {stack_.back().a, stack_.back().c};
}

} // namespace cw::big
