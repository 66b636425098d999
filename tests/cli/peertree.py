"""The peer tests' own ranks, on Python's fractions alone: a walk up the
Calkin-Wilf tree, a run of equal steps a division."""


def depth(f):
    """One less than the sum of the continued fraction's terms."""
    p, q, total = f.numerator, f.denominator, 0
    while q:
        term, r = divmod(p, q)
        total, p, q = total + term, q, r
    return total - 1


def cw_index(f):
    """The breadth-first index (rank + 1) in the Calkin-Wilf tree, by walking
    up from the node: a left child p/(p+q) has parent p/q, a right child
    (p+q)/q too; the steps up are the path's bits from its end."""
    p, q = f.numerator, f.denominator
    bits = []
    while (p, q) != (1, 1):
        if p > q:
            run, p = divmod(p, q)
            if p == 0:
                run, p = run - 1, q
            bits += [1] * run
        else:
            run, q = divmod(q, p)
            if q == 0:
                run, q = run - 1, p
            bits += [0] * run
    return int("1" + "".join(map(str, reversed(bits))), 2)


def rank(f, order, limit):
    """f's rank in the order ("cw" or "sb") as cwrank writes it: "-" for 0
    and for a node deeper than limit. The Stern-Brocot index is the
    Calkin-Wilf index with its path reversed."""
    if f == 0 or depth(f) > limit:
        return "-"
    index = cw_index(f)
    if order == "sb":
        index = int("1" + bin(index)[3:][::-1], 2)
    return str(index - 1)


def depth_of_rank(r):
    """The depth of the node of rank r: the index's bit length less one."""
    return (r + 1).bit_length() - 1
