# The tables of bench/split, from the files of its three passes (see there).
import glob, re, statistics, sys
from collections import defaultdict

out, runs = sys.argv[1], int(sys.argv[2])
progs = ['floor', 'if-demo']
def files(pas, p, ext=''):
    return [f'{out}/{pas}-{p}-{i}{ext}' for i in range(1, runs + 1)]
med = statistics.median

print('perf stat, median of', runs, 'starts (ms, counts)')
rows = defaultdict(dict)
for p in progs:
    vals = defaultdict(list)
    for f in files('stat', p):
        m = [l.split() for l in open(f + '.frame') if re.match(r'^[\d.]+ [\d.]+$', l.strip())]
        vals['window mapped'].append(float(m[-1][0])); vals['first frame'].append(float(m[-1][1]))
        for l in open(f):
            c = l.split(',')
            if len(c) > 2 and c[0].replace('.', '').isdigit():
                v = float(c[0]) / (1e6 if c[1] == 'ns' else 1)
                vals[{'task-clock': 'CPU time (task-clock)'}.get(c[2], c[2])].append(v)
    for k, v in vals.items(): rows[k][p] = med(v)
for k, v in rows.items():
    print(f'  {k:28} {v.get("floor", 0):9.1f} {v.get("if-demo", 0):9.1f}  {v["if-demo"] / v["floor"]:.2f}x')

def role(comm, tid, pid):
    if tid == pid: return 'main'
    return 'fontconfig reader' if comm in ('if-demo', 'ifdemo-floor') else comm

def reason(chain):
    c = chain
    if 'poll' in c: return 'poll (the X server, the event loop)'
    if 'futex' in c: return 'futex (a lock, a join)'
    if 'rwsem' in c or 'mmap_lock' in c: return 'mmap_lock held by another thread'
    if 'irqentry_exit' in c or 'exit_to_user_mode_loop' in c or 'cond_resched' in c: return 'preempted'
    if 'fault' in c or 'folio' in c: return 'page fault waits'
    return 'other: ' + ' <- '.join(c.split(' <- ')[:2])

print('\nperf sched timehist, per start (ms): running / asleep / runnable, waiting for a CPU')
sleep = {p: defaultdict(float) for p in progs}
for p in progs:
    tot = defaultdict(lambda: [0.0, 0.0, 0.0])
    for f in files('sched', p, '.txt'):
        last = {}
        for l in open(f):
            m = re.match(r'\s*[\d.]+\s+\[\d+\]\s+(\S+)\[(\d+)(?:/(\d+))?\]\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s*(.*)', l)
            if not m or not m.group(1).startswith(('if-demo', 'ifdemo-floor', 'Q', 'Thread')): continue
            comm, tid = m.group(1), int(m.group(2)); pid = int(m.group(3) or tid)
            if comm in ('ifdemo-first-fr',): continue
            r = role(comm, tid, pid); w, d, run = map(float, m.group(4, 5, 6))
            t = tot[r]; t[0] += run; t[1] += w; t[2] += d
            if r == 'main' and tid in last: sleep[p][reason(last[tid])] += w
            last[tid] = m.group(7)
    for r, (run, w, d) in sorted(tot.items()):
        print(f'  {p:8} {r:20} {run / runs:7.1f} {w / runs:7.1f} {d / runs:7.1f}')
print('  main thread asleep, by what it waited in (ms per start)')
for k in sorted(set(sleep['floor']) | set(sleep['if-demo']), key=lambda k: -sleep['if-demo'].get(k, 0)):
    a, b = sleep['floor'].get(k, 0) / runs, sleep['if-demo'].get(k, 0) / runs
    if a > 0.05 or b > 0.05: print(f'    {k:50} {a:6.1f} {b:6.1f}')

KINDS = [('page fault', ('exc_page_fault',)), ('exec and ELF load', ('execve',)),
         ('exit (kill)', ('do_exit', 'do_group_exit', 'get_signal')),
         ('mmap / munmap / mprotect', ('do_mmap', 'munmap', 'mprotect', 'vm_mmap')),
         ('open / stat / path lookup', ('openat', 'statx', 'newfstatat', 'access', 'readlink', 'getdents')),
         ('read / write files', ('ksys_read', 'pread', 'vfs_read')), ('clone (threads)', ('clone',)),
         ('futex', ('futex',)), ('sockets (X server, D-Bus)', ('sock', 'unix_', 'recvmsg', 'sendmsg', 'writev', 'connect')),
         ('poll', ('poll',)), ('scheduler, timer ticks', ('schedule', 'irq', 'apic_timer'))]
def kind(chain):
    for k, keys in KINDS:
        if any(x in s for s in chain for x in keys): return k
    return 'other'
def lib(dso):
    dso = dso.strip().rstrip(')')
    for k in ('ld-linux', 'libfontconfig', 'libfreetype', 'libQt6Gui', 'libQt6Widgets', 'libQt6Core',
              'libQt6XcbQpa', 'libc.so', 'libstdc++', 'libharfbuzz', 'libz', 'libexpat', 'libxcb'):
        if k in dso: return 'user: ' + k
    return 'user: ' + (dso.rsplit('/', 1)[-1] or '?')
print('\nperf record -e cpu-clock, per start (ms; kernel samples by what they do, user by thread)')
cpu = {p: defaultdict(float) for p in progs}
for p in progs:
    for f in files('record', p, '.txt'):
        head, chain = None, []
        def flush():
            if not head: return
            comm, tid, pid, period = head
            r = role(comm, tid, pid); r = r if r in ('main', 'fontconfig reader') else 'other threads'
            k = chain and int(chain[0][0], 16) >= 0xffff800000000000
            key = (r, 'kernel: ' + kind([c[1] for c in chain if int(c[0], 16) >= 0xffff800000000000]) if k else lib(chain[0][1] if chain else '?'))
            cpu[p][key] += period
        for l in open(f):
            m = re.match(r'^(\S.*?)\s+(\d+)/(\d+)\s+(\d+)\s+cpu-clock', l)
            if m:
                flush(); head = (m.group(1), int(m.group(3)), int(m.group(2)), int(m.group(4)) / 1e6); chain = []
            elif l.strip():
                c = l.split(None, 1); chain.append((c[0], c[1] if len(c) > 1 else ''))
                if int(c[0], 16) < 0xffff800000000000 and len(chain) == 1: chain[0] = (c[0], l.rsplit('(', 1)[-1])
        flush()
for k in sorted(set(cpu['floor']) | set(cpu['if-demo'])):
    a, b = cpu['floor'].get(k, 0) / runs, cpu['if-demo'].get(k, 0) / runs
    if a > 0.05 or b > 0.05: print(f'  {k[0]:18} {k[1]:40} {a:6.1f} {b:6.1f}')
