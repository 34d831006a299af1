// The functions that the program puts on `window`. Each answers at once with the JSON text of { ret, msg, data }.

export class BridgeError extends Error {
    constructor(code, message) {
        super(message);
        this.code = code;
    }
}

// Gives the answer's data. A code other than 0 is thrown, and whatever nobody catches is shown to the user.
export function call(name, ...args) {
    const { ret, msg, data } = JSON.parse(window[name](...args));
    if (ret !== 0) throw new BridgeError(ret, msg);
    return data;
}

// The program keeps one callback for each kind of later answer, so requests of one kind must take turns.
// `start` makes the call, and is given the function that takes the later (ret, msg).
export function requestQueue() {
    let last = Promise.resolve();
    return (start) => {
        const request = () =>
            new Promise((resolve, reject) => {
                start((ret, msg) => (ret === 0 ? resolve() : reject(new BridgeError(ret, msg))));
            });
        last = last.then(request, request);
        return last;
    };
}
