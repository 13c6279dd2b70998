#include <cstdio>

int main() {
    std::puts("scrubbo");
    return 0;
}
